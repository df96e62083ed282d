#pragma once
#include <memory>
#include <optional>
#include <string>

#include "core/result.h"

namespace platform::android {
class FileServiceHost;
}

namespace app {

// The maker's shared app storage for this run of the game. On a simulated device (--device DIR
// with --app ID) the game serves its own storage there, so that other apps' tools and tests can
// reach it, and uses it as the process's current storage; otherwise the current storage is a
// folder "shared" in the data folder.
class SharedStorage {
public:
    static core::Result<std::unique_ptr<SharedStorage>> Open(const std::optional<std::string>& device,
                                                             const std::optional<std::string>& app,
                                                             const std::string& dataDir);
    ~SharedStorage();

    // The folder the current storage lives in.
    const std::string& Folder() const { return _folder; }

private:
    SharedStorage() = default;
    std::unique_ptr<platform::android::FileServiceHost> _host;
    std::string _folder;
};

}  // namespace app
