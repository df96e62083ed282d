#pragma once
#include <atomic>

#include "core/event.h"
#include "files/client/i_file_client.h"

namespace files {

// A file client configured once (by the game's designers) and kept for the whole process. It
// owns its state and its event; the concrete clients decide what the operations do.
class ScriptableFileClient : public IFileClient {
public:
    InitStateToken AddInitStateChanged(InitStateHandler handler) override {
        return _initStateChanged.Add(std::move(handler));
    }
    void RemoveInitStateChanged(InitStateToken token) override { _initStateChanged.Remove(token); }
    InitializationState InitState() const override { return _initState.load(std::memory_order_acquire); }

protected:
    void SendInitStateChanged(InitializationState state) { _initStateChanged.Raise(state); }
    void SetInitState(InitializationState state) { _initState.store(state, std::memory_order_release); }

private:
    std::atomic<InitializationState> _initState{InitializationState::NotInitialized};
    core::Event<InitializationState> _initStateChanged;
};

}  // namespace files
