/*
 * Reads a whole file into a string, and replaces a whole file by way of a temporary one.
 * WriteFileAtomic depends on its order: write, sync, close, rename, then sync the folder, so the
 * target's name never points at half-written data. Both functions hold their descriptors in a
 * FileDescriptor, which closes them on every way out.
 */
#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "platform/os_error.h"

namespace platform {

namespace {

// Closes on scope exit; EINTR from close is not retried on Linux (the descriptor is gone).
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return _fd; }
    bool Valid() const { return _fd >= 0; }
    // Lets a caller close early and see the result. Setting _fd to -1 keeps the destructor from
    // closing the same number again, which by then may belong to a file opened elsewhere in the
    // process.
    int Close() {
        int result = _fd >= 0 ? ::close(_fd) : 0;
        _fd = -1;
        return result;
    }

private:
    int _fd;
};

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// write may take fewer bytes than asked, so the loop drops what was taken and goes on with the
// rest.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The process id tells processes apart and the counter tells calls within one apart, as in
// "save.tmp-4321-0". Appending to the name keeps the file in the target's folder, and so on one
// file system, which rename needs.
std::filesystem::path TemporaryBeside(const std::filesystem::path& file) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temporary = file;
    temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    return temporary;
}

}  // namespace

core::Result<std::string> ReadFile(const std::filesystem::path& file) {
    FileDescriptor fd(OpenRetrying(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.Valid()) return core::Fail(OsError("cannot open", file, errno));
    std::string contents;
    char buffer[64 * 1024];
    for (;;) {
        ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return core::Fail(OsError("cannot read", file, errno));
        }
        if (got == 0) break;
        contents.append(buffer, static_cast<std::size_t>(got));
    }
    return contents;
}

core::Status WriteFileAtomic(const std::filesystem::path& file, std::string_view contents) {
    std::filesystem::path temporary = TemporaryBeside(file);
    // O_EXCL makes a name that is already taken an error, instead of writing into a file that is
    // there.
    FileDescriptor fd(OpenRetrying(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (!fd.Valid()) return core::Fail(OsError("cannot create", temporary, errno));

    auto failed = [&](std::string_view what, const std::filesystem::path& path) {
        // Saved first, because close and unlink may overwrite errno.
        int error = errno;
        fd.Close();
        ::unlink(temporary.c_str());
        return core::Status(core::Fail(OsError(what, path, error)));
    };
    if (!WriteAll(fd.Get(), contents)) return failed("cannot write", temporary);
    // Without this the rename can reach the disk before the data, and a power cut leaves an empty file.
    if (::fsync(fd.Get()) != 0) return failed("cannot sync", temporary);
    // close can still report a write error, so it is checked while the old file is in place.
    if (fd.Close() != 0) return failed("cannot close", temporary);
    if (::rename(temporary.c_str(), file.c_str()) != 0) return failed("cannot replace", file);

    // The rename itself lives in the folder; sync it so the new name survives a power cut.
    std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    FileDescriptor dir(OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Valid()) ::fsync(dir.Get());
    return {};
}

}  // namespace platform
