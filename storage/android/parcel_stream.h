#pragma once
#include <memory>

#include "platform/android_files/file_service_library.h"
#include "storage/native_file_stream.h"

namespace storage::android {

// A stream over a descriptor a file service handed over. The stream works on a duplicate of the
// descriptor, so its whole-file lock is shared with nothing but the service's own open of the
// file: another CreateLockFile of the same path, here or in another process, conflicts with it.
class ParcelStream final : public NativeFileStream {
public:
    static core::Result<std::unique_ptr<ParcelStream>> Open(
        std::unique_ptr<platform::android::ParcelFileDescriptor> parcelDescr, const char* mode);
    ~ParcelStream() override;

    // "Cannot lock file" at once when another holder has the lock.
    core::Status Lock();
    // Whatever the outcome, as the service's clients expect.
    void Unlock();
    // Once, from whichever thread gets there first: flushes and closes the stream, then the
    // descriptor.
    void Dispose() override;

private:
    ParcelStream(platform::native_io::FileHandle file,
                 std::unique_ptr<platform::android::ParcelFileDescriptor> parcelDescr, bool canRead, bool canWrite);
    std::unique_ptr<platform::android::ParcelFileDescriptor> _parcelDescr;
};

}  // namespace storage::android
