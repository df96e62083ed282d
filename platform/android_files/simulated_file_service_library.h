#pragma once
#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/android_files/file_service_library.h"

namespace platform::android {

// The client library on a simulated device: binds to the file service of another simulated app
// (a FileServiceHost, in this process or another) through its socket in the device folder. Each
// binding has a thread of its own that delivers the callbacks, as the platform's binder threads do.
// Destroying the library unbinds everything and waits for those threads.
class SimulatedFileServiceLibrary final : public IFileServiceLibrary {
public:
    SimulatedFileServiceLibrary(std::string deviceFolder, std::string packageName);
    ~SimulatedFileServiceLibrary() override;

    // False for a package with no running service on the device (or a name that cannot be one).
    bool GetBound(std::weak_ptr<IConnectionCallbacks> callbacks, const std::string& packageName,
                  const std::string& serverClassName) override;
    void Unbind(const std::shared_ptr<INativeConnection>& nativeObject) override;
    // The packages with a service socket in the device folder, sorted; one whose app has died
    // may still be listed, and then fails to bind.
    std::vector<std::string> GetOthers() override;
    const std::string& PackageName() const override { return _packageName; }

    // Test switches: GetBound refuses every binding; how many times Unbind was called.
    void SetRefuseBinding(bool refuse) { _refuse = refuse; }
    int UnbindCalls() const { return _unbindCalls; }

    struct Binding;

private:
    const std::string _deviceFolder;
    const std::string _packageName;
    std::atomic<bool> _refuse{false};
    std::atomic<int> _unbindCalls{0};
    std::mutex _mutex;
    struct Running {
        std::shared_ptr<Binding> binding;
        std::thread thread;
    };
    std::list<Running> _bindings;
};

}  // namespace platform::android
