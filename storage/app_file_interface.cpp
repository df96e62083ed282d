/*
 * Holds the current storage behind a mutex and announces changes through the runner. The state is
 * shared so that a queued announcement can hold it weakly and outlive this object.
 */
#include "storage/app_file_interface.h"

#include "core/log.h"

namespace storage {

AppFileInterface& AppFileInterface::Shared() {
    // Never deleted, so it stays usable while other statics are destroyed at exit.
    static AppFileInterface* shared = new AppFileInterface(ActionQueueRunner::Shared());
    return *shared;
}

AppFileInterface::AppFileInterface(ActionQueueRunner& runner) : _runner(runner), _state(std::make_shared<State>()) {}

// Announcements still queued find the state gone and do nothing.
AppFileInterface::~AppFileInterface() = default;

std::shared_ptr<IFileInterface> AppFileInterface::FileInterface() const {
    std::lock_guard lock(_state->mutex);
    return _state->current;
}

void AppFileInterface::SetFileInterface(std::shared_ptr<IFileInterface> fileInterface) {
    {
        std::lock_guard lock(_state->mutex);
        // Compares pointers, not contents.
        if (_state->current == fileInterface) return;
        _state->current = fileInterface;
    }
    core::Log::Info(fileInterface
                        ? "Someone set the interface to: " + fileInterface->ToString() + " " + fileInterface->TypeName()
                        : std::string("Someone set the interface to: null"));
    _runner.Add([weak = std::weak_ptr<State>(_state)] {
        auto state = weak.lock();
        if (!state) return;
        // Read now, not when queued: after setting A then B before the runner runs, both
        // announcements carry B.
        std::shared_ptr<IFileInterface> current;
        {
            std::lock_guard lock(state->mutex);
            current = state->current;
        }
        // Raised outside the lock, so a handler may call FileInterface or SetFileInterface without
        // deadlocking.
        state->changed.Raise(current);
    });
}

core::Event<std::shared_ptr<IFileInterface>>& AppFileInterface::FileInterfaceChanged() { return _state->changed; }

}  // namespace storage
