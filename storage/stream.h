#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/result.h"

namespace storage {

// A seekable byte stream, what the file interfaces hand out for an open file. Used by one thread at
// a time. Every operation after Dispose fails with "Already disposed!".
class Stream {
public:
    enum class SeekOrigin { Begin = 0, Current = 1, End = 2 };

    virtual ~Stream() = default;
    Stream() = default;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    virtual bool CanRead() const = 0;
    virtual bool CanWrite() const = 0;
    virtual bool CanSeek() const = 0;

    virtual core::Result<std::int64_t> Length() = 0;
    virtual core::Result<std::int64_t> Position() = 0;
    // Seeks from the start.
    virtual core::Status SetPosition(std::int64_t position) = 0;
    // The new position.
    virtual core::Result<std::int64_t> Seek(std::int64_t offset, SeekOrigin origin) = 0;
    // A position past the new end moves to the end.
    virtual core::Status SetLength(std::int64_t length) = 0;
    virtual core::Status Flush() = 0;

    // Up to `count` bytes into buffer[offset...]; 0 at the end of the file.
    core::Result<std::size_t> Read(std::span<std::uint8_t> buffer, std::int64_t offset, std::int64_t count);
    core::Result<std::size_t> Read(std::span<std::uint8_t> buffer);
    // All `count` bytes of buffer[offset...], or a failure.
    core::Status Write(std::span<const std::uint8_t> buffer, std::int64_t offset, std::int64_t count);
    core::Status Write(std::span<const std::uint8_t> buffer);

    // An exclusive advisory lock of a byte range that never waits; see the implementations.
    virtual core::Status LockRange(std::int64_t position, std::int64_t length);
    virtual core::Status UnlockRange(std::int64_t position, std::int64_t length);

    // Flushes and closes; later calls do nothing.
    virtual void Dispose() = 0;
    virtual bool IsOpen() const = 0;

protected:
    virtual core::Result<std::size_t> ReadSome(std::span<std::uint8_t> buffer) = 0;
    virtual core::Status WriteAll(std::span<const std::uint8_t> buffer) = 0;
};

// The checks of Read and Write on a buffer of `size` bytes: "Count is negative!", "Offset is
// negative!", "offset + size is bigger than array length".
core::Status CheckBufferRange(std::size_t size, std::int64_t offset, std::int64_t count);

}  // namespace storage
