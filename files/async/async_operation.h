#pragma once
#include <memory>
#include <optional>

#include "core/tasks/main_thread_queue.h"
#include "files/async/completion.h"

namespace files {

// Something that finishes once, on any thread, and whose waiters are resumed on the main thread:
// what the engine's asynchronous operations (a bundle load, a web request) are to their callers.
class AsyncOperation {
public:
    explicit AsyncOperation(core::MainThreadQueue::Poster home) : _home(std::move(home)) {}
    void Complete() { _done->Set(true); }
    bool IsDone() const { return _done->IsSet(); }

private:
    friend class AsyncOperationAwaiter;
    core::MainThreadQueue::Poster _home;
    std::shared_ptr<Signal> _done = std::make_shared<Signal>();
};

// Ready at once with no operation or a finished one; otherwise the waiting task goes on from the
// main thread once the operation completes. There is no result to take.
class AsyncOperationAwaiter {
public:
    explicit AsyncOperationAwaiter(std::shared_ptr<AsyncOperation> operation) : _operation(std::move(operation)) {}
    bool await_ready() const { return !_operation || _operation->IsDone(); }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> handle) {
        _wait.emplace(_operation->_done->Wait(_operation->_home));
        return _wait->await_suspend(handle);
    }
    void await_resume() {
        if (_wait) _wait->await_resume();
    }

private:
    std::shared_ptr<AsyncOperation> _operation;
    std::optional<Signal::Awaiter> _wait;
};

inline AsyncOperationAwaiter GetAwaiter(std::shared_ptr<AsyncOperation> operation) {
    return AsyncOperationAwaiter(std::move(operation));
}

}  // namespace files
