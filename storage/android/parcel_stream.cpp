/*
 * Opens a native stream on a descriptor received from a file service and ties the lifetimes of the
 * two together. Open hands both to the constructor, and Dispose, also run by the destructor, ends
 * both; Lock and Unlock act on the stream's handle in between.
 */
#include "storage/android/parcel_stream.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "storage/errors.h"

namespace storage::android {

namespace nio = platform::native_io;

core::Result<std::unique_ptr<ParcelStream>> ParcelStream::Open(
    std::unique_ptr<platform::android::ParcelFileDescriptor> parcelDescr, const char* mode) {
    if (!parcelDescr) return core::Fail(MissingArgument("parcelDescr"));
    nio::FileHandle file = nio::OpenFD(parcelDescr->GetFd(), mode);
    if (!file)
        return core::Fail(IoError("cannot open a stream on descriptor " + std::to_string(parcelDescr->GetFd()) + ": " +
                                  std::strerror(errno)));
    // "r" gives reading only, "w" writing only, and a '+' anywhere, as in "r+", gives both.
    std::string_view m(mode);
    bool canRead = m.starts_with('r') || m.find('+') != std::string_view::npos;
    bool canWrite = !m.starts_with('r') || m.find('+') != std::string_view::npos;
    return std::unique_ptr<ParcelStream>(new ParcelStream(file, std::move(parcelDescr), canRead, canWrite));
}

// The base is initialised before the member, so GetFd is read while the parameter still owns the
// descriptor.
ParcelStream::ParcelStream(nio::FileHandle file, std::unique_ptr<platform::android::ParcelFileDescriptor> parcelDescr,
                           bool canRead, bool canWrite)
    : NativeFileStream(file, canRead, canWrite, "descriptor " + std::to_string(parcelDescr->GetFd())),
      _parcelDescr(std::move(parcelDescr)) {}

ParcelStream::~ParcelStream() { ParcelStream::Dispose(); }

core::Status ParcelStream::Lock() {
    nio::FileHandle file = Handle();
    if (!file) return core::Fail(DisposedError("Already disposed!"));
    // EWOULDBLOCK means another holder has the lock and becomes Locked; other errors become Io.
    if (int error = nio::LockFile(file); error != 0)
        return core::Fail(
            core::Error{error == EWOULDBLOCK ? core::ErrorCode::Locked : core::ErrorCode::Io, "Cannot lock file"});
    return core::Ok();
}

void ParcelStream::Unlock() {
    if (nio::FileHandle file = Handle()) nio::UnlockFile(file);
}

void ParcelStream::Dispose() {
    // TakeHandle empties the handle, so the destructor's call after an explicit Dispose does
    // nothing.
    if (nio::FileHandle file = TakeHandle()) {
        nio::FlushFile(file);
        nio::CloseFile(file);
        _parcelDescr->Close();
    }
}

}  // namespace storage::android
