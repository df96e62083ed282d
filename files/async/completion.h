#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <utility>
#include <vector>

#include "core/assert.h"
#include "core/tasks/continuation.h"
#include "core/tasks/main_thread_queue.h"

namespace files {

// A value that some thread will set once, awaited by any number of tasks:
//   bool done = co_await completion->Wait(home, token);
// A task that waits is resumed from `home`'s queue, with true once the value is set or false once
// its token is stopped, whichever comes first; a value already set returns true at once without
// suspending. Waits that stop leave the completion as it was.
template <class T>
class Completion : public std::enable_shared_from_this<Completion<T>> {
    struct Waiter;

public:
    // Any thread; later calls are ignored. Returns whether this call set it.
    bool Set(T value) {
        std::vector<std::shared_ptr<Waiter>> waiters;
        {
            std::lock_guard lock(_mutex);
            if (_value) return false;
            _value.emplace(std::move(value));
            waiters.swap(_waiters);
        }
        for (auto& waiter : waiters) waiter->Resolve(true);
        return true;
    }
    bool IsSet() const {
        std::lock_guard lock(_mutex);
        return _value.has_value();
    }
    // Only once set.
    const T& Value() const {
        std::lock_guard lock(_mutex);
        NESTLING_ASSERT(_value, "a completion is read once it is set");
        return *_value;
    }

    class [[nodiscard]] Awaiter {
    public:
        Awaiter(std::shared_ptr<Completion> completion, core::MainThreadQueue::Poster home, std::stop_token token)
            : _completion(std::move(completion)), _home(std::move(home)), _token(std::move(token)) {}

        bool await_ready() const { return _completion->IsSet() || _token.stop_requested(); }
        template <class P>
        bool await_suspend(std::coroutine_handle<P> handle) {
            _waiter = std::make_shared<Waiter>();
            _waiter->home = _home;
            _waiter->continuation = core::Continuation(handle);
            // While registering, a resolution only marks the waiter: the task is still running here
            // and must not also be resumed from the queue.
            _waiter->stop.emplace(_token, [w = _waiter.get()] { w->Resolve(false); });
            {
                std::lock_guard lock(_completion->_mutex);
                if (_completion->_value)
                    _waiter->Resolve(true);
                else
                    _completion->_waiters.push_back(_waiter);
            }
            std::lock_guard lock(_waiter->mutex);
            _waiter->registering = false;
            if (!_waiter->resolved) return true;
            _waiter->continuation.Release();
            return false;
        }
        bool await_resume() {
            if (!_waiter) return _completion->IsSet();
            _waiter->stop.reset();
            return _waiter->completed;
        }

    private:
        std::shared_ptr<Completion> _completion;
        core::MainThreadQueue::Poster _home;
        std::stop_token _token;
        std::shared_ptr<Waiter> _waiter;
    };

    Awaiter Wait(core::MainThreadQueue::Poster home, std::stop_token token = {}) {
        return Awaiter(this->shared_from_this(), std::move(home), std::move(token));
    }

private:
    struct Waiter {
        std::mutex mutex;
        bool registering = true;
        bool resolved = false;
        bool completed = false;
        core::Continuation continuation;
        core::MainThreadQueue::Poster home;
        std::optional<std::stop_callback<std::function<void()>>> stop;

        void Resolve(bool set) {
            core::Continuation resume;
            core::MainThreadQueue::Poster to;
            {
                std::lock_guard lock(mutex);
                if (resolved) return;
                resolved = true;
                completed = set;
                if (registering) return;
                resume = std::move(continuation);
                to = home;
            }
            to.Post([c = std::make_shared<core::Continuation>(std::move(resume))] { c->Resume(); });
        }
    };

    mutable std::mutex _mutex;
    std::optional<T> _value;
    std::vector<std::shared_ptr<Waiter>> _waiters;
};

// A completion that carries no value: an event that happens once.
using Signal = Completion<bool>;

}  // namespace files
