#pragma once
#include <coroutine>
#include <utility>

#include "core/tasks/task.h"

namespace core {

// A suspended task held by whatever will wake it (a queue, a worker, a callback): resumed once,
// or, if dropped unresumed (its waker shut down), the whole detached chain it belongs to is
// destroyed rather than leaked. Use it when writing an awaitable that hands the coroutine on.
class Continuation {
public:
    Continuation() = default;
    template <class P>
    explicit Continuation(std::coroutine_handle<P> handle) : _handle(handle), _promise(detail::PromiseOf(handle)) {}
    Continuation(Continuation&& other) noexcept
        : _handle(std::exchange(other._handle, {})), _promise(std::exchange(other._promise, nullptr)) {}
    Continuation& operator=(Continuation&& other) noexcept {
        if (this != &other) {
            Abandon();
            _handle = std::exchange(other._handle, {});
            _promise = std::exchange(other._promise, nullptr);
        }
        return *this;
    }
    Continuation(const Continuation&) = delete;
    Continuation& operator=(const Continuation&) = delete;
    ~Continuation() { Abandon(); }

    explicit operator bool() const { return static_cast<bool>(_handle); }

    // On the main thread: a chain whose owner has gone is destroyed instead of resumed.
    void Resume() {
        auto handle = std::exchange(_handle, {});
        auto* promise = std::exchange(_promise, nullptr);
        if (handle) detail::ResumeOrDrop(handle, promise);
    }
    // On a worker: resumes whatever the owner's state. Owners live on the main thread, so the
    // chain is only ever dropped there, at its next resumption on that thread.
    void ResumeAnyway() {
        _promise = nullptr;
        if (auto handle = std::exchange(_handle, {})) handle.resume();
    }
    // Destroys the chain now, without resuming it.
    void Abandon() {
        _handle = {};
        detail::DestroyChain(std::exchange(_promise, nullptr));
    }
    // Forgets the coroutine without touching it (it was resumed some other way).
    void Release() {
        _handle = {};
        _promise = nullptr;
    }

private:
    std::coroutine_handle<> _handle;
    detail::PromiseBase* _promise = nullptr;
};

}  // namespace core
