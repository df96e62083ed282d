#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/result.h"

namespace platform {

// A file being written from the start, through a user-space buffer so that a download arriving
// in many small fragments costs one system call per buffer, not per fragment. One writer at a
// time; handing it between threads needs the usual happens-before (a task's completion gives it).
class WritableFile {
public:
    static constexpr std::size_t kBufferSize = 256 * 1024;

    // Creates or truncates `file` (mode 0644 before the umask).
    static core::Result<WritableFile> Create(const std::filesystem::path& file);

    WritableFile(WritableFile&& other) noexcept;
    WritableFile& operator=(WritableFile&& other) noexcept;
    WritableFile(const WritableFile&) = delete;
    WritableFile& operator=(const WritableFile&) = delete;
    // Closes without syncing; buffered bytes are written if they can be.
    ~WritableFile();

    core::Status Write(std::string_view bytes);
    // Bytes written so far, buffered ones included.
    std::uint64_t Size() const { return _size; }
    const std::filesystem::path& Path() const { return _path; }
    bool IsOpen() const { return _fd >= 0; }

    core::Status Flush();
    // Flushes and waits until the data is on the disk (fdatasync).
    core::Status Sync();
    core::Status Close();

private:
    WritableFile(int fd, std::filesystem::path path);
    core::Status WriteThrough(std::string_view bytes);

    int _fd = -1;
    std::filesystem::path _path;
    std::string _buffer;
    std::uint64_t _size = 0;
};

}  // namespace platform
