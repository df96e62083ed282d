/*
 * Adapts a ParcelStream to the lock-file interface, passing each operation on to the stream it
 * owns. Create refuses a missing stream, so a null member later means disposed, and Lock and
 * Unlock then fail with the file name in the text.
 */
#include "storage/android/parcel_stream_file_lock.h"

#include <utility>

#include "storage/errors.h"

namespace storage::android {

core::Result<std::unique_ptr<ParcelStreamFileLock>> ParcelStreamFileLock::Create(
    std::unique_ptr<ParcelStream> parcelStream, std::string fileName) {
    if (!parcelStream) return core::Fail(MissingArgument("parcelStream"));
    return std::unique_ptr<ParcelStreamFileLock>(
        new ParcelStreamFileLock(std::move(parcelStream), std::move(fileName)));
}

ParcelStreamFileLock::~ParcelStreamFileLock() { Dispose(); }

core::Status ParcelStreamFileLock::Lock() {
    if (!_parcelStream) return core::Fail(DisposedError("Object already disposed! " + _fileName));
    return _parcelStream->Lock();
}

core::Status ParcelStreamFileLock::Unlock() {
    if (!_parcelStream) return core::Fail(DisposedError("Object already disposed! " + _fileName));
    _parcelStream->Unlock();
    return core::Ok();
}

void ParcelStreamFileLock::Dispose() {
    // The member is cleared first, so a second Dispose does nothing.
    if (_parcelStream) std::exchange(_parcelStream, nullptr)->Dispose();
}

}  // namespace storage::android
