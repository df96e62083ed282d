#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <stop_token>
#include <vector>

#include "core/clock.h"
#include "core/tasks/cancellation.h"
#include "core/tasks/task.h"

namespace core {

// Resumes tasks waiting for the next frame or for a span of game time. Main thread only.
//   co_await frames.NextFrame();      // resumes at the next ResumeAll
//   co_await frames.Delay(2.5, stop); // resumes at the first ResumeAll 2.5 s of game time later
// A waiter whose stop is requested (from any thread) is resumed at the next ResumeAll, on the main
// thread, with OperationCancelled; one whose stop was requested before it waited throws at once.
// Tasks still waiting when the scheduler is destroyed are destroyed unresumed.
class FrameScheduler {
public:
    class Awaiter;

    explicit FrameScheduler(const Clock& clock) : _clock(clock) {}
    ~FrameScheduler();
    FrameScheduler(const FrameScheduler&) = delete;
    FrameScheduler& operator=(const FrameScheduler&) = delete;

    Awaiter NextFrame(std::stop_token token = {});
    // Game time: scaled, so it stands still while the time scale is 0.
    Awaiter Delay(double seconds, std::stop_token token = {});

    // Once per frame. Resumes, first, the tasks that awaited NextFrame before this call, in the
    // order they began waiting, then those whose Delay is due, by due time; tasks that begin waiting
    // during this call wait for the next.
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
        Awaiter(FrameScheduler& scheduler, bool nextFrame, double seconds, std::stop_token token)
            : _scheduler(&scheduler), _nextFrame(nextFrame), _seconds(seconds), _token(std::move(token)) {}

        FrameScheduler* _scheduler;
        bool _nextFrame;
        double _seconds;
        std::stop_token _token;
        std::coroutine_handle<> _handle;
        detail::PromiseBase* _promise = nullptr;
        double _due = 0;
        State _state = State::Idle;
    };

private:
    void Register(Awaiter& waiter);
    void Unregister(Awaiter& waiter);

    const Clock& _clock;
    std::vector<Awaiter*> _waiting;   // in the order they began waiting
    std::vector<Awaiter*> _resuming;  // the batch of the ResumeAll under way; emptied slots are gone
};

inline FrameScheduler::Awaiter FrameScheduler::NextFrame(std::stop_token token) {
    return Awaiter(*this, true, 0, std::move(token));
}

inline FrameScheduler::Awaiter FrameScheduler::Delay(double seconds, std::stop_token token) {
    return Awaiter(*this, false, seconds, std::move(token));
}

}  // namespace core
