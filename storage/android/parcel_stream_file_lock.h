#pragma once
#include <memory>
#include <string>

#include "storage/android/parcel_stream.h"
#include "storage/lock_file.h"

namespace storage::android {

// A lock file of another app's storage: the whole-file lock of a ParcelStream, which it owns.
class ParcelStreamFileLock final : public ILockFile {
public:
    static core::Result<std::unique_ptr<ParcelStreamFileLock>> Create(std::unique_ptr<ParcelStream> parcelStream,
                                                                      std::string fileName);
    ~ParcelStreamFileLock() override;

    core::Status Lock() override;
    core::Status Unlock() override;
    void Dispose() override;

    // Null once disposed.
    ParcelStream* GetStream() const { return _parcelStream.get(); }

private:
    ParcelStreamFileLock(std::unique_ptr<ParcelStream> parcelStream, std::string fileName)
        : _parcelStream(std::move(parcelStream)), _fileName(std::move(fileName)) {}
    std::unique_ptr<ParcelStream> _parcelStream;
    std::string _fileName;
};

}  // namespace storage::android
