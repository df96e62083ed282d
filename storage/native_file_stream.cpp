/*
 * Implements a stream over a native file handle held in an atomic pointer, where null means
 * disposed. Operations load the handle first and fail with a disposed error if it is gone, then
 * turn the native result into a value or an error naming the file. Dispose swaps the pointer for
 * null, so the handle is closed once however often it is called.
 */
#include "storage/native_file_stream.h"

#include <cerrno>

#include "platform/os_error.h"
#include "storage/errors.h"

namespace storage {

namespace nio = platform::native_io;

// The two flags are not checked against the handle, so they must match the mode it was opened
// with.
NativeFileStream::NativeFileStream(nio::FileHandle file, bool canRead, bool canWrite, std::string name)
    : _file(file), _canRead(canRead), _canWrite(canWrite), _name(std::move(name)) {}

// In a destructor a virtual call would stop at this class anyway; the qualified name makes that
// plain. After an earlier Dispose this does nothing.
NativeFileStream::~NativeFileStream() { NativeFileStream::Dispose(); }

// The error number is a parameter because some native calls set errno while the lock calls return
// the number directly.
core::Error NativeFileStream::Failed(const char* what, int error) const {
    return platform::OsError(what, _name, error);
}

// Declares `file` in the calling function and may return from it, so it belongs at the top of a
// function returning a Result or Status. It expands to two statements and cannot be the body of an
// unbraced if.
#define NESTLING_STREAM_OPEN_OR_FAIL() \
    nio::FileHandle file = Handle();   \
    if (!file) return core::Fail(DisposedError("Already disposed!"))

core::Result<std::int64_t> NativeFileStream::Length() {
    NESTLING_STREAM_OPEN_OR_FAIL();
    std::int64_t length = nio::GetLengthOfFile(file);
    if (length < 0) return core::Fail(Failed("cannot measure", errno));
    return length;
}

core::Result<std::int64_t> NativeFileStream::Position() {
    NESTLING_STREAM_OPEN_OR_FAIL();
    std::int64_t position = nio::PositionInFile(file);
    if (position < 0) return core::Fail(Failed("cannot tell the position in", errno));
    return position;
}

core::Status NativeFileStream::SetPosition(std::int64_t position) {
    auto moved = Seek(position, SeekOrigin::Begin);
    if (!moved) return core::Fail(moved.error());
    return core::Ok();
}

core::Result<std::int64_t> NativeFileStream::Seek(std::int64_t offset, SeekOrigin origin) {
    NESTLING_STREAM_OPEN_OR_FAIL();
    // An enum can hold a value outside its enumerators after a cast. The value is passed on as a
    // plain int, so it is checked first.
    if (origin != SeekOrigin::Begin && origin != SeekOrigin::Current && origin != SeekOrigin::End)
        return core::Fail(OutOfRange("origin"));
    if (nio::SeekFile(file, offset, static_cast<int>(origin)) != 0) return core::Fail(Failed("cannot seek in", errno));
    return Position();
}

// With the position at 80, cutting the file to 50 moves the position to 50; a position of 30
// stays. Left at 80, the next write would land beyond the new end.
core::Status NativeFileStream::SetLength(std::int64_t length) {
    NESTLING_STREAM_OPEN_OR_FAIL();
    if (length < 0) return core::Fail(OutOfRange("value"));
    if (int result = nio::TruncateFile(file, length); result != 0)
        return core::Fail(IoError("Truncate failed " + std::to_string(result)));
    auto position = Position();
    if (!position) return core::Fail(position.error());
    if (*position > length) return SetPosition(length);
    return core::Ok();
}

core::Status NativeFileStream::Flush() {
    NESTLING_STREAM_OPEN_OR_FAIL();
    if (nio::FlushFile(file) != 0) return core::Fail(Failed("cannot flush", errno));
    return core::Ok();
}

core::Status NativeFileStream::LockRange(std::int64_t position, std::int64_t length) {
    NESTLING_STREAM_OPEN_OR_FAIL();
    // The native call returns the error number itself, so errno is not consulted.
    if (int error = nio::LockRange(file, position, length); error != 0) return core::Fail(Failed("cannot lock", error));
    return core::Ok();
}

core::Status NativeFileStream::UnlockRange(std::int64_t position, std::int64_t length) {
    NESTLING_STREAM_OPEN_OR_FAIL();
    if (int error = nio::UnlockRange(file, position, length); error != 0)
        return core::Fail(Failed("cannot unlock", error));
    return core::Ok();
}

core::Result<std::size_t> NativeFileStream::ReadSome(std::span<std::uint8_t> buffer) {
    NESTLING_STREAM_OPEN_OR_FAIL();
    if (!_canRead) return core::Fail(ArgumentError("the stream was not opened for reading"));
    // Fewer bytes than requested is a normal result and is returned as the count; only a negative
    // value is a failure.
    std::int64_t got = nio::ReadFile(file, buffer.data(), static_cast<std::int64_t>(buffer.size()));
    if (got < 0) return core::Fail(Failed("cannot read", errno));
    return static_cast<std::size_t>(got);
}

core::Status NativeFileStream::WriteAll(std::span<const std::uint8_t> buffer) {
    NESTLING_STREAM_OPEN_OR_FAIL();
    if (!_canWrite) return core::Fail(ArgumentError("the stream was not opened for writing"));
    // A short write need not set errno, and an old value would then be reported as the cause. With
    // 10 bytes asked, 4 written and errno still 0, the error is EIO.
    errno = 0;
    std::int64_t written = nio::WriteFile(file, buffer.data(), static_cast<std::int64_t>(buffer.size()));
    if (written != static_cast<std::int64_t>(buffer.size()))
        return core::Fail(Failed("cannot write", errno ? errno : EIO));
    return core::Ok();
}

#undef NESTLING_STREAM_OPEN_OR_FAIL

void NativeFileStream::Dispose() {
    // The exchange gives the handle to one caller only; others get null and do nothing. A flush
    // failure is dropped here, so code that must know its data was written calls Flush beforehand.
    if (nio::FileHandle file = TakeHandle()) {
        nio::FlushFile(file);
        nio::CloseFile(file);
    }
}

}  // namespace storage
