/*
 * Gathers small writes in _buffer and hands them to the descriptor in large pieces. Write fills
 * the buffer, Flush empties it through WriteThrough, Sync also waits for the disk, and Close
 * flushes and gives the descriptor up. An _fd of -1 marks a closed or moved-from file: Write,
 * Flush and Sync refuse it, while Close does nothing and succeeds.
 */
#include "platform/fs/writable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/os_error.h"

namespace platform {

core::Result<WritableFile> WritableFile::Create(const std::filesystem::path& file) {
    int fd;
    do {
        fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return core::Fail(OsError("cannot create", file, errno));
    return WritableFile(fd, file);
}

WritableFile::WritableFile(int fd, std::filesystem::path path) : _fd(fd), _path(std::move(path)) {
    _buffer.reserve(kBufferSize);
}

// The source is left with -1, so its destructor does not close the descriptor that now belongs
// here.
WritableFile::WritableFile(WritableFile&& other) noexcept
    : _fd(std::exchange(other._fd, -1)),
      _path(std::move(other._path)),
      _buffer(std::move(other._buffer)),
      _size(std::exchange(other._size, 0)) {}

WritableFile& WritableFile::operator=(WritableFile&& other) noexcept {
    if (this != &other) {
        // The file held until now is flushed and closed first, or its descriptor would leak. Its
        // status is dropped; call Close beforehand to learn of a failure.
        static_cast<void>(Close());
        _fd = std::exchange(other._fd, -1);
        _path = std::move(other._path);
        _buffer = std::move(other._buffer);
        _size = std::exchange(other._size, 0);
    }
    return *this;
}

WritableFile::~WritableFile() { static_cast<void>(Close()); }

core::Status WritableFile::Write(std::string_view bytes) {
    if (_fd < 0) return core::Fail(core::ErrorCode::Io, "write to a closed file " + _path.string());
    _size += bytes.size();
    if (_buffer.size() + bytes.size() <= kBufferSize) {
        _buffer.append(bytes);
        return {};
    }
    // Older bytes go out first to keep the order. With 200 KiB buffered, a 100 KiB write flushes
    // the 200 and buffers the 100; a 300 KiB write flushes and then bypasses the buffer.
    if (auto flushed = Flush(); !flushed) return flushed;
    if (bytes.size() >= kBufferSize) return WriteThrough(bytes);
    _buffer.append(bytes);
    return {};
}

core::Status WritableFile::WriteThrough(std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(_fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return core::Fail(OsError("cannot write", _path, errno));
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

core::Status WritableFile::Flush() {
    if (_fd < 0) return core::Fail(core::ErrorCode::Io, "flush of a closed file " + _path.string());
    auto status = WriteThrough(_buffer);
    // Cleared after a failure too: part may already be in the file, and a second try would write
    // that part twice.
    _buffer.clear();
    return status;
}

core::Status WritableFile::Sync() {
    if (auto flushed = Flush(); !flushed) return flushed;
    if (::fdatasync(_fd) != 0) return core::Fail(OsError("cannot sync", _path, errno));
    return {};
}

core::Status WritableFile::Close() {
    if (_fd < 0) return {};
    // The first error is kept: a failure of close is reported only when the flush went well.
    core::Status status = _buffer.empty() ? core::Status() : Flush();
    int fd = std::exchange(_fd, -1);
    // EINTR from close is not retried on Linux: the descriptor is gone either way.
    if (::close(fd) != 0 && status) status = core::Fail(OsError("cannot close", _path, errno));
    return status;
}

}  // namespace platform
