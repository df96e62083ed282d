/*
 * Chooses the folder that serves as shared storage, either a simulated device's or a plain one
 * under the data directory, and installs it as the process-wide file interface for as long as the
 * returned object lives.
 */
#include "app/shared_storage.h"

#include "platform/android_files/file_service_host.h"
#include "platform/android_files/simulated_device.h"
#include "platform/native_io/native_fs.h"
#include "storage/app_file_interface.h"
#include "storage/simple_file_interface.h"

namespace app {

// Uninstalls the interface. This also runs when Open fails, as the object already exists by then.
SharedStorage::~SharedStorage() { storage::AppFileInterface::Shared().SetFileInterface(nullptr); }

core::Result<std::unique_ptr<SharedStorage>> SharedStorage::Open(const std::optional<std::string>& device,
                                                                 const std::optional<std::string>& app,
                                                                 const std::string& dataDir) {
    std::unique_ptr<SharedStorage> shared(new SharedStorage());
    // One without the other is refused; with neither, the plain folder is used.
    if (device.has_value() != app.has_value())
        return core::Fail(core::ErrorCode::InvalidArgument, "--device and --app go together");
    if (device) {
        if (!platform::android::IsValidPackageName(*app))
            return core::Fail(core::ErrorCode::InvalidArgument, "--app: not an app identifier: " + *app);
        auto host = platform::android::FileServiceHost::Start(*device, *app);
        if (!host) return core::Fail(host.error());
        // The object owns the host, so the host lasts as long as the storage does.
        shared->_host = std::move(*host);
        shared->_folder = shared->_host->StorageFolder();
    } else {
        shared->_folder = dataDir + "/shared";
        if (auto made = platform::native_io::CreateDirectories(shared->_folder); !made) return core::Fail(made.error());
    }
    // Installed last, once the folder is known.
    storage::AppFileInterface::Shared().SetFileInterface(
        std::make_shared<storage::SimpleFileInterface>(shared->_folder));
    return shared;
}

}  // namespace app
