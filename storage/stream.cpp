/*
 * Checks the arguments of reads and writes in one place, before an implementation sees them. The
 * public Read and Write test that the stream is open and the range fits, then pass ReadSome or
 * WriteAll a span already cut to the requested part. Range locking is optional: a stream that does
 * not override it reports Unavailable.
 */
#include "storage/stream.h"

#include "storage/errors.h"

namespace storage {

core::Status CheckBufferRange(std::size_t size, std::int64_t offset, std::int64_t count) {
    if (count < 0) return core::Fail(ArgumentError("Count is negative!"));
    if (offset < 0) return core::Fail(ArgumentError("Offset is negative!"));
    // Neither value is negative here, so the unsigned sum cannot wrap, where a signed one could
    // overflow. With a size of 10 and offset 8, a count of 2 passes and 3 fails; offset 10 with
    // count 0 passes.
    if (static_cast<std::uint64_t>(offset) + static_cast<std::uint64_t>(count) > size)
        return core::Fail(ArgumentError("offset + size is bigger than array length"));
    return core::Ok();
}

core::Result<std::size_t> Stream::Read(std::span<std::uint8_t> buffer, std::int64_t offset, std::int64_t count) {
    // Tested before the range, so a closed stream reports its disposal even when the arguments are
    // bad too.
    if (!IsOpen()) return core::Fail(DisposedError("Already disposed!"));
    if (auto checked = CheckBufferRange(buffer.size(), offset, count); !checked) return core::Fail(checked.error());
    return ReadSome(buffer.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(count)));
}

core::Result<std::size_t> Stream::Read(std::span<std::uint8_t> buffer) {
    return Read(buffer, 0, static_cast<std::int64_t>(buffer.size()));
}

core::Status Stream::Write(std::span<const std::uint8_t> buffer, std::int64_t offset, std::int64_t count) {
    if (!IsOpen()) return core::Fail(DisposedError("Already disposed!"));
    if (auto checked = CheckBufferRange(buffer.size(), offset, count); !checked) return checked;
    return WriteAll(buffer.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(count)));
}

core::Status Stream::Write(std::span<const std::uint8_t> buffer) {
    return Write(buffer, 0, static_cast<std::int64_t>(buffer.size()));
}

core::Status Stream::LockRange(std::int64_t, std::int64_t) {
    return core::Fail(core::ErrorCode::Unavailable, "this stream cannot lock a range");
}

core::Status Stream::UnlockRange(std::int64_t, std::int64_t) {
    return core::Fail(core::ErrorCode::Unavailable, "this stream cannot lock a range");
}

}  // namespace storage
