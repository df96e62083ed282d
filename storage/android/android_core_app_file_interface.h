#pragma once
#include <memory>
#include <mutex>
#include <string>

#include "platform/android_files/file_service_library.h"
#include "storage/file_interface.h"

namespace storage::android {

// Another app's storage (or this app's own), reached through its bound file service. The root is
// the virtual "Root": "Root/dir/file" is the service's "/dir/file". A path is accepted only as
// "Root" itself or "Root/" followed by components that are neither "." nor "..", and without NUL;
// anything else fails with the path followed by " does not start with root", before any call.
//
// The service may die on a thread of the library's while another thread is inside an operation:
// each operation holds the service for its duration, and once disposed every operation fails with
// "Object was disposed".
class AndroidCoreAppFileInterface final : public IFileInterface {
public:
    AndroidCoreAppFileInterface(std::string packageName, std::shared_ptr<platform::android::IFileService> service,
                                bool isLocal);
    ~AndroidCoreAppFileInterface() override;

    const std::string& PackageName() const { return _packageName; }
    // Whether the storage is this app's own.
    bool IsLocal() const { return _isLocal; }

    const std::string& RootPath() const override;
    // An existing file is emptied.
    StreamResult CreateFile(std::string_view path) override;
    // A lock on a file made (or emptied) for it: see ILockFile.
    core::Result<std::unique_ptr<ILockFile>> CreateLockFile(std::string_view path) override;
    StreamResult OpenFile(std::string_view path) override;
    // Read and write all the same: the service hands out no read-only descriptors.
    StreamResult OpenFileReadOnly(std::string_view path) override;
    core::Status DeleteFile(std::string_view path) override;
    core::Status MoveFile(std::string_view sourcePath, std::string_view destinationPath) override;
    // True for a directory too: the service tells only whether something is there.
    core::Result<bool> FileExists(std::string_view path) override;
    core::Status CreateDirectory(std::string_view path) override;
    core::Status DeleteDirectory(std::string_view path) override;
    // True for a file too.
    core::Result<bool> DirectoryExists(std::string_view path) override;
    Paths GetFiles(std::string_view path, std::optional<std::string_view> filter, SearchOption option) override;
    Paths GetDirectories(std::string_view path, std::optional<std::string_view> filter, SearchOption option) override;
    // The service's raw time of last change: milliseconds since 1970, 0 when there is nothing.
    core::Result<std::int64_t> LastModified(std::string_view path);

    void Dispose();

    std::string ToString() const override { return "AndroidCoreAppFileInterface(" + _packageName + ")"; }
    std::string TypeName() const override { return "AndroidCoreAppFileInterface"; }

private:
    core::Result<std::shared_ptr<platform::android::IFileService>> Service() const;
    StreamResult Descriptor(std::string_view path, bool create);
    Paths List(std::string_view path, std::optional<std::string_view> filter, SearchOption option, bool files);

    const std::string _packageName;
    const bool _isLocal;
    mutable std::mutex _mutex;
    std::shared_ptr<platform::android::IFileService> _clientFileService;
};

// The service path of a path under "Root", or the failure that refuses it.
core::Result<std::string> ToServicePath(std::string_view path);

}  // namespace storage::android
