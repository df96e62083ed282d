/*
 * Turns an owned stream into a lock by locking its whole length. Creation leaves the file holding
 * one marker byte, and Lock and Unlock each ask the stream for its length anew, so they cover the
 * same range as long as the length stays the same between them. Once Dispose has taken the stream,
 * both fail.
 */
#include "storage/simple_lock_file.h"

#include <array>

#include "storage/errors.h"

namespace storage {

core::Result<std::unique_ptr<SimpleLockFile>> SimpleLockFile::Create(std::unique_ptr<Stream> fileStream) {
    if (!fileStream) return core::Fail(MissingArgument("fileStream"));
    constexpr std::array<std::uint8_t, 1> kMarker{255};
    // The rewind puts the marker on byte 0; written at position 1 it would make the file two bytes
    // long. The first failing step skips the rest, and the stream is destroyed with the parameter.
    core::Status prepared = fileStream->SetLength(1)
                                .and_then([&] { return fileStream->SetPosition(0); })
                                .and_then([&] { return fileStream->Write(kMarker); })
                                .and_then([&] { return fileStream->Flush(); });
    if (!prepared) return core::Fail(prepared.error());
    return std::unique_ptr<SimpleLockFile>(new SimpleLockFile(std::move(fileStream)));
}

SimpleLockFile::~SimpleLockFile() { Dispose(); }

core::Status SimpleLockFile::Lock() {
    if (!_fileStream) return core::Fail(DisposedError("Object already disposed!"));
    auto length = _fileStream->Length();
    if (!length) return core::Fail(length.error());
    return _fileStream->LockRange(0, *length);
}

core::Status SimpleLockFile::Unlock() {
    if (!_fileStream) return core::Fail(DisposedError("Object already disposed!"));
    auto length = _fileStream->Length();
    if (!length) return core::Fail(length.error());
    return _fileStream->UnlockRange(0, *length);
}

void SimpleLockFile::Dispose() {
    // The member is null before the stream's own Dispose runs, so the destructor does nothing
    // after an explicit Dispose.
    if (_fileStream) std::exchange(_fileStream, nullptr)->Dispose();
}

}  // namespace storage
