#pragma once
#include <atomic>
#include <coroutine>
#include <exception>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>

#include "core/assert.h"
#include "core/lifetime.h"
#include "core/tasks/cancellation.h"
#include "core/tasks/outcome.h"

namespace core {

template <class T = void>
class Task;

namespace detail {

// Shared by every coroutine that can sit in a chain of awaiting tasks. The links up the chain let
// whoever holds a suspended chain, and will never resume it, destroy it whole from the top.
class PromiseBase {
public:
    // The coroutine awaiting this one; null at the top of a chain (or when awaited by a coroutine
    // that is not one of ours).
    PromiseBase* Parent() const { return _parent; }
    void SetParent(PromiseBase* parent) { _parent = parent; }
    // Set only on a detached top-level coroutine: nobody owns it, so whoever abandons the chain
    // may destroy it.
    std::coroutine_handle<> DetachedSelf() const { return _detachedSelf; }
    // Set only on a detached top-level coroutine started for an owner.
    const LifetimeToken* Owner() const { return _owner; }

protected:
    std::coroutine_handle<> _detachedSelf;
    const LifetimeToken* _owner = nullptr;

private:
    PromiseBase* _parent = nullptr;
};

template <class P>
PromiseBase* PromiseOf(std::coroutine_handle<P> handle) {
    if constexpr (std::is_base_of_v<PromiseBase, P>)
        return &handle.promise();
    else
        return nullptr;
}

// Destroys the suspended chain `innermost` belongs to, from its detached top; destroying the top
// destroys every task it awaits in turn. A chain with no detached top is someone else's and is
// left alone. Returns whether it was destroyed.
inline bool DestroyChain(PromiseBase* innermost) {
    if (!innermost) return false;
    PromiseBase* top = innermost;
    while (top->Parent()) top = top->Parent();
    if (!top->DetachedSelf()) return false;
    top->DetachedSelf().destroy();
    return true;
}

inline PromiseBase* TopOf(PromiseBase* innermost) {
    PromiseBase* top = innermost;
    while (top && top->Parent()) top = top->Parent();
    return top;
}

// Wakes a suspended coroutine for the main thread's frame machinery: a chain whose owner has gone
// is destroyed instead, unresumed, so no task runs on for something that no longer exists.
inline void ResumeOrDrop(std::coroutine_handle<> handle, PromiseBase* innermost) {
    PromiseBase* top = TopOf(innermost);
    if (top && top->Owner() && !top->Owner()->Alive() && DestroyChain(innermost)) return;
    handle.resume();
}

template <class T>
class TaskResult : public PromiseBase {
public:
    void return_value(T value) { _value.emplace(std::move(value)); }

protected:
    T TakeValue() {
        NESTLING_ASSERT(_value, "a task's result is taken once");
        return std::move(*_value);
    }
    Outcome<T> ValueOutcome() { return Outcome<T>::Success(TakeValue()); }

private:
    std::optional<T> _value;
};

template <>
class TaskResult<void> : public PromiseBase {
public:
    void return_void() noexcept {}

protected:
    void TakeValue() {}
    Outcome<void> ValueOutcome() { return Outcome<void>::Success(); }
};

// Hands control from a finished task back to the task awaiting it. The awaiting task starts the
// awaited one from inside its await_suspend; if that one finishes before returning (the common
// case), the awaiting task simply carries on instead of being resumed from deeper down the stack.
// Symmetric transfer alone would do the same only where the compiler turns it into a tail call,
// which GCC does not do without sibling-call optimisation, and never under AddressSanitizer: a
// loop of many awaits would overflow the stack there.
class Handoff {
public:
    // The awaiting side. Returns whether the awaiting coroutine must stay suspended.
    bool Start(std::coroutine_handle<> awaited, std::coroutine_handle<> continuation) {
        _continuation = continuation;
        _starter = std::this_thread::get_id();
        _state.store(State::Starting, std::memory_order_relaxed);
        awaited.resume();
        State expected = State::Starting;
        return _state.compare_exchange_strong(expected, State::Suspended, std::memory_order_acq_rel);
    }
    // The finished side: who runs next.
    std::coroutine_handle<> Finish() noexcept {
        if (_state.load(std::memory_order_acquire) == State::Starting) {
            // Still inside Start on this thread: let it carry on when resume() returns.
            if (std::this_thread::get_id() == _starter) {
                _state.store(State::Finished, std::memory_order_release);
                return std::noop_coroutine();
            }
            // Finished on another thread in the instant before Start's caller suspended.
            while (_state.load(std::memory_order_acquire) == State::Starting) std::this_thread::yield();
        }
        return _continuation ? _continuation : std::noop_coroutine();
    }

private:
    enum class State { Idle, Starting, Suspended, Finished };
    std::coroutine_handle<> _continuation;
    std::thread::id _starter;
    std::atomic<State> _state{State::Idle};
};

template <class T>
class TaskPromise : public TaskResult<T> {
public:
    Task<T> get_return_object() noexcept;
    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<TaskPromise> self) noexcept {
            return self.promise()._handoff.Finish();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { _error = std::current_exception(); }

    Handoff& GetHandoff() { return _handoff; }
    T Take() {
        if (_error) std::rethrow_exception(_error);
        return this->TakeValue();
    }
    Outcome<T> TakeOutcome() {
        if (_error) return Outcome<T>::FromException(_error);
        return this->ValueOutcome();
    }

private:
    Handoff _handoff;
    std::exception_ptr _error;
};

}  // namespace detail

// A lazily started coroutine: nothing runs until it is awaited (or spawned at the top level).
// `co_await task` gives its result or rethrows its exception; a task that was cancelled rethrows
// OperationCancelled, so cancellation unwinds every awaiting task up to the top, where it becomes
// a cancelled Outcome. `co_await task.Settle()` gives the Outcome instead of throwing.
// Move-only; destroying a Task that was never started destroys its coroutine unrun.
template <class T>
class [[nodiscard]] Task {
    static_assert(!std::is_reference_v<T>, "a task returns a value; return a pointer or a handle instead");

public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() noexcept = default;
    explicit Task(Handle handle) noexcept : _handle(handle) {}
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    bool Done() const { return _handle && _handle.done(); }

    template <bool AsOutcome>
    class Awaiter {
    public:
        explicit Awaiter(Handle handle) : _handle(handle) {}
        bool await_ready() const noexcept { return false; }
        template <class P>
        bool await_suspend(std::coroutine_handle<P> awaiting) {
            NESTLING_ASSERT(_handle && !_handle.done(), "a task is awaited once");
            _handle.promise().SetParent(detail::PromiseOf(awaiting));
            return _handle.promise().GetHandoff().Start(_handle, awaiting);
        }
        auto await_resume() {
            if constexpr (AsOutcome)
                return _handle.promise().TakeOutcome();
            else
                return _handle.promise().Take();
        }

    private:
        Handle _handle;
    };

    Awaiter<false> operator co_await() noexcept { return Awaiter<false>(_handle); }
    Awaiter<true> Settle() noexcept { return Awaiter<true>(_handle); }

private:
    void Reset() {
        if (_handle) std::exchange(_handle, {}).destroy();
    }

    Handle _handle;
};

namespace detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    return Task<T>(Task<T>::Handle::from_promise(*this));
}
}  // namespace detail

}  // namespace core
