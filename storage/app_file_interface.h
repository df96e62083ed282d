#pragma once
#include <memory>
#include <mutex>

#include "core/event.h"
#include "storage/action_queue_runner.h"
#include "storage/file_interface.h"

namespace storage {

// The storage the app currently uses for shared files. The app that owns the storage sets it;
// every change is logged and announced on the main thread, through the runner.
class AppFileInterface {
public:
    // The process's one, announcing through ActionQueueRunner::Shared().
    static AppFileInterface& Shared();

    explicit AppFileInterface(ActionQueueRunner& runner);
    ~AppFileInterface();
    AppFileInterface(const AppFileInterface&) = delete;
    AppFileInterface& operator=(const AppFileInterface&) = delete;

    // Any thread.
    std::shared_ptr<IFileInterface> FileInterface() const;
    // Any thread. Setting the current value again does nothing; any other value is logged and
    // FileInterfaceChanged is queued, raised with whatever is current when it runs.
    void SetFileInterface(std::shared_ptr<IFileInterface> fileInterface);

    // Main thread: add, remove and raise happen there.
    core::Event<std::shared_ptr<IFileInterface>>& FileInterfaceChanged();

private:
    struct State {
        mutable std::mutex mutex;
        std::shared_ptr<IFileInterface> current;
        core::Event<std::shared_ptr<IFileInterface>> changed;
    };
    ActionQueueRunner& _runner;
    std::shared_ptr<State> _state;
};

}  // namespace storage
