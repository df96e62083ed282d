/*
 * Queries, creates, deletes, moves and lists paths, using std::filesystem with error codes in most
 * places and direct system calls where errno or a rename flag is needed. Operations returning a
 * Status or Result pass failures through OsError, which builds a core error naming the path. The
 * plain queries have no such channel, so a failure there reads as false or 0. No state is kept
 * between calls.
 */
#include "platform/native_io/native_fs.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/os_error.h"

namespace platform::native_io {

namespace fs = std::filesystem;

bool IsFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool IsDirectory(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

core::Status CreateDirectories(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) return core::Fail(OsError("cannot create the directory", path, ec));
    // create_directories also returns false for a directory that already existed, so success is
    // judged by what now stands at the path.
    if (!fs::is_directory(path, ec)) return core::Fail(OsError("cannot create the directory", path, EEXIST));
    return core::Ok();
}

core::Status RemoveFile(const std::string& path) {
    // The check follows symbolic links, so a link to a directory is refused as well.
    if (IsDirectory(path)) return core::Fail(OsError("cannot delete the file", path, EISDIR));
    if (::unlink(path.c_str()) != 0) return core::Fail(OsError("cannot delete the file", path, errno));
    return core::Ok();
}

core::Status RemoveDirectoryTree(const std::string& path) {
    // remove_all counts a missing path as zero removals, not an error, so ENOENT is supplied here;
    // a regular file gets it too.
    if (!IsDirectory(path)) return core::Fail(OsError("cannot delete the directory", path, ENOENT));
    std::error_code ec;
    fs::remove_all(path, ec);
    if (ec) return core::Fail(OsError("cannot delete the directory", path, ec));
    return core::Ok();
}

core::Status RemoveEmptyDirectory(const std::string& path) {
    if (::rmdir(path.c_str()) != 0) return core::Fail(OsError("cannot delete the directory", path, errno));
    return core::Ok();
}

core::Status MoveNoReplace(const std::string& source, const std::string& destination) {
    if (::syscall(SYS_renameat2, AT_FDCWD, source.c_str(), AT_FDCWD, destination.c_str(), RENAME_NOREPLACE) == 0)
        return core::Ok();
    int error = errno;
    // Only these two errors lead to the link fallback; any other, EEXIST included, is final.
    if (error != EINVAL && error != ENOSYS) return core::Fail(OsError("cannot move", source, error));
    // A file system without the flag: a hard link fails on an existing name just as atomically.
    if (::link(source.c_str(), destination.c_str()) != 0) return core::Fail(OsError("cannot move", source, errno));
    if (::unlink(source.c_str()) != 0) return core::Fail(OsError("cannot move", source, errno));
    return core::Ok();
}

core::Result<std::vector<std::string>> ListEntries(const std::string& path, EntryKind kind, bool recursive) {
    std::vector<std::string> found;
    std::error_code ec;
    auto take = [&](const fs::directory_entry& entry) {
        // Kept apart from `ec`, so an entry whose type cannot be read is skipped without failing
        // the whole listing. The type tests follow links, hence the separate is_symlink test.
        std::error_code typeError;
        bool match = kind == EntryKind::Files ? entry.is_regular_file(typeError) && !entry.is_symlink(typeError)
                                              : entry.is_directory(typeError) && !entry.is_symlink(typeError);
        if (match) found.push_back(entry.path().string());
    };
    if (recursive) {
        fs::recursive_directory_iterator it(path, ec), end;
        for (; !ec && it != end; it.increment(ec)) take(*it);
    } else {
        fs::directory_iterator it(path, ec), end;
        for (; !ec && it != end; it.increment(ec)) take(*it);
    }
    if (ec) return core::Fail(OsError("cannot list", path, ec));
    std::sort(found.begin(), found.end());
    return found;
}

core::Result<std::vector<std::string>> ListNames(const std::string& path) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(path, ec), end;
    for (; !ec && it != end; it.increment(ec)) names.push_back(it->path().filename().string());
    if (ec) return core::Fail(OsError("cannot list", path, ec));
    std::sort(names.begin(), names.end());
    return names;
}

core::Result<std::string> ResolvedPath(const std::string& path) {
    std::error_code ec;
    fs::path resolved = fs::weakly_canonical(path, ec);
    if (ec) return core::Fail(OsError("cannot resolve", path, ec));
    return resolved.string();
}

std::int64_t LastModifiedMs(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return 0;
    // Widened before multiplying; the remainder is cut, not rounded: 1 s and 234,567,890 ns give
    // 1234.
    return static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1'000'000;
}

}  // namespace platform::native_io
