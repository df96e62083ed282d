#include "platform/native_io/native_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace platform::native_io {

struct NativeFile {
    enum class Direction { None, Reading, Writing };
    std::FILE* stream = nullptr;
    Direction last = Direction::None;
};

namespace {

// ISO C: no input right after output (or the reverse) without a seek or flush between them.
bool Turn(NativeFile& file, NativeFile::Direction next) {
    if (file.last != NativeFile::Direction::None && file.last != next) {
        if (::fseeko(file.stream, 0, SEEK_CUR) != 0) return false;
    }
    file.last = next;
    return true;
}

int Retry(int (*call)(int, int), int fd, int operation) {
    int result;
    do {
        result = call(fd, operation);
    } while (result != 0 && errno == EINTR);
    return result;
}

int SetRangeLock(FileHandle file, short type, std::int64_t start, std::int64_t length) {
    if (!file) return EBADF;
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = static_cast<off_t>(start);
    range.l_len = static_cast<off_t>(length);
    range.l_pid = 0;  // required of open-file-description locks
    if (::fcntl(::fileno(file->stream), F_OFD_SETLK, &range) != 0) return errno;
    return 0;
}

}  // namespace

FileHandle OpenFile(const char* path, const char* mode) {
    std::string closeOnExec = std::string(mode) + "e";
    std::FILE* stream = std::fopen(path, closeOnExec.c_str());
    if (!stream) return nullptr;
    return new NativeFile{stream};
}

FileHandle OpenFD(int descriptor, const char* mode) {
    int duplicate = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    if (duplicate < 0) return nullptr;
    std::FILE* stream = ::fdopen(duplicate, mode);
    if (!stream) {
        int error = errno;
        ::close(duplicate);
        errno = error;
        return nullptr;
    }
    // The duplicate shares its offset with the original, which may have been moved before.
    if (::fseeko(stream, 0, SEEK_SET) != 0) {
        int error = errno;
        std::fclose(stream);
        errno = error;
        return nullptr;
    }
    return new NativeFile{stream};
}

int CloseFile(FileHandle file) {
    if (!file) return 0;
    int result = std::fclose(file->stream);
    delete file;
    return result;
}

int FlushFile(FileHandle file) { return file ? std::fflush(file->stream) : EOF; }

int SeekFile(FileHandle file, std::int64_t offset, int whence) {
    if (!file) return -1;
    int origin = whence == 0 ? SEEK_SET : whence == 1 ? SEEK_CUR : whence == 2 ? SEEK_END : -1;
    if (origin < 0) {
        errno = EINVAL;
        return -1;
    }
    int result = ::fseeko(file->stream, static_cast<off_t>(offset), origin);
    if (result == 0) file->last = NativeFile::Direction::None;
    return result;
}

std::int64_t ReadFile(FileHandle file, void* buffer, std::int64_t count) {
    if (!file || count < 0) return -1;
    if (!Turn(*file, NativeFile::Direction::Reading)) return -1;
    std::size_t got = std::fread(buffer, 1, static_cast<std::size_t>(count), file->stream);
    if (got == 0 && std::ferror(file->stream)) {
        std::clearerr(file->stream);
        return -1;
    }
    // The end of the file is not sticky: a writer elsewhere may append more.
    std::clearerr(file->stream);
    return static_cast<std::int64_t>(got);
}

std::int64_t WriteFile(FileHandle file, const void* buffer, std::int64_t count) {
    if (!file || count < 0) return 0;
    if (!Turn(*file, NativeFile::Direction::Writing)) return 0;
    std::size_t written = std::fwrite(buffer, 1, static_cast<std::size_t>(count), file->stream);
    if (written < static_cast<std::size_t>(count)) std::clearerr(file->stream);
    return static_cast<std::int64_t>(written);
}

int TruncateFile(FileHandle file, std::int64_t length) {
    if (!file) return -1;
    if (std::fflush(file->stream) != 0) return -1;
    off_t position = ::ftello(file->stream);
    if (position < 0) return -1;
    if (::ftruncate(::fileno(file->stream), static_cast<off_t>(length)) != 0) return -1;
    // A seek drops whatever was read ahead of the old contents.
    if (::fseeko(file->stream, position, SEEK_SET) != 0) return -1;
    file->last = NativeFile::Direction::None;
    return 0;
}

std::int64_t PositionInFile(FileHandle file) { return file ? static_cast<std::int64_t>(::ftello(file->stream)) : -1; }

std::int64_t GetLengthOfFile(FileHandle file) {
    if (!file) return -1;
    off_t position = ::ftello(file->stream);
    if (position < 0 || ::fseeko(file->stream, 0, SEEK_END) != 0) return -1;
    off_t length = ::ftello(file->stream);
    if (::fseeko(file->stream, position, SEEK_SET) != 0) return -1;
    file->last = NativeFile::Direction::None;
    return static_cast<std::int64_t>(length);
}

int LockFile(FileHandle file) {
    if (!file) return EBADF;
    return Retry(::flock, ::fileno(file->stream), LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
}

int UnlockFile(FileHandle file) {
    if (!file) return EBADF;
    return Retry(::flock, ::fileno(file->stream), LOCK_UN) == 0 ? 0 : errno;
}

int LockRange(FileHandle file, std::int64_t start, std::int64_t length) {
    return SetRangeLock(file, F_WRLCK, start, length);
}

int UnlockRange(FileHandle file, std::int64_t start, std::int64_t length) {
    return SetRangeLock(file, F_UNLCK, start, length);
}

}  // namespace platform::native_io
