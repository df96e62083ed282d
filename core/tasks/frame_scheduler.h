#pragma once
#include <coroutine>
#include <cstddef>
#include <list>
#include <stop_token>
#include <vector>

#include "core/tasks/cancellation.h"
#include "core/tasks/task.h"

namespace core {

// Resumes tasks waiting for the next frame. Main thread only. (Waiting on game time is
// Timers::Delay, on the same schedule as every other timer.)
//   co_await frames.NextFrame();      // resumes at the next ResumeAll
// A waiter whose stop is requested (from any thread) is resumed at the next ResumeAll, on the main
// thread, with OperationCancelled; one whose stop was requested before it waited throws at once.
// Tasks still waiting when the scheduler is destroyed are destroyed unresumed.
class FrameScheduler {
public:
    class Awaiter;

    FrameScheduler() = default;
    ~FrameScheduler();
    FrameScheduler(const FrameScheduler&) = delete;
    FrameScheduler& operator=(const FrameScheduler&) = delete;

    Awaiter NextFrame(std::stop_token token = {});

    // Once per frame. Resumes the tasks that awaited NextFrame before this call, in the order they
    // began waiting; tasks that begin waiting during this call wait for the next. A resumed task may
    // call ResumeAll itself: that inner call resumes only what began waiting since.
    void ResumeAll();
    std::size_t Pending() const { return _waiting.size(); }

    class [[nodiscard]] Awaiter {
    public:
        Awaiter(const Awaiter&) = delete;
        Awaiter& operator=(const Awaiter&) = delete;
        ~Awaiter();

        bool await_ready() const noexcept { return _token.stop_requested(); }
        template <class P>
        void await_suspend(std::coroutine_handle<P> handle) {
            _handle = handle;
            _promise = detail::PromiseOf(handle);
            _scheduler->Register(*this);
        }
        void await_resume() const { ThrowIfCancelled(_token); }

    private:
        friend class FrameScheduler;
        enum class State { Idle, Waiting, Resuming };
        Awaiter(FrameScheduler& scheduler, std::stop_token token) : _scheduler(&scheduler), _token(std::move(token)) {}

        FrameScheduler* _scheduler;
        std::stop_token _token;
        std::coroutine_handle<> _handle;
        detail::PromiseBase* _promise = nullptr;
        State _state = State::Idle;
    };

private:
    void Register(Awaiter& waiter);
    void Unregister(Awaiter& waiter);

    std::vector<Awaiter*> _waiting;  // in the order they began waiting
    // The batches of the ResumeAll calls under way, innermost last; emptied slots are gone.
    std::list<std::vector<Awaiter*>> _resuming;
};

inline FrameScheduler::Awaiter FrameScheduler::NextFrame(std::stop_token token) {
    return Awaiter(*this, std::move(token));
}

}  // namespace core
