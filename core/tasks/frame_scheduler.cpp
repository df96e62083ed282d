#include "core/tasks/frame_scheduler.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/tasks/exception_text.h"

namespace core {

FrameScheduler::~FrameScheduler() {
    // Destroying a chain runs destructors, which may start tasks that wait here again.
    while (!_waiting.empty()) {
        auto waiting = std::exchange(_waiting, {});
        for (Awaiter* waiter : waiting) {
            waiter->_state = Awaiter::State::Idle;
            waiter->_scheduler = nullptr;
        }
        for (Awaiter* waiter : waiting) detail::DestroyChain(waiter->_promise);
    }
}

FrameScheduler::Awaiter::~Awaiter() {
    if (_scheduler && _state != State::Idle) _scheduler->Unregister(*this);
}

void FrameScheduler::Register(Awaiter& waiter) {
    waiter._due = _clock.Time() + waiter._seconds;
    waiter._state = Awaiter::State::Waiting;
    _waiting.push_back(&waiter);
}

void FrameScheduler::Unregister(Awaiter& waiter) {
    if (waiter._state == Awaiter::State::Waiting) {
        _waiting.erase(std::find(_waiting.begin(), _waiting.end(), &waiter));
    } else {
        *std::find(_resuming.begin(), _resuming.end(), &waiter) = nullptr;
    }
    waiter._state = Awaiter::State::Idle;
}

void FrameScheduler::ResumeAll() {
    const double now = _clock.Time();
    std::vector<Awaiter*> batch, still;
    for (Awaiter* waiter : _waiting) {
        bool wake = waiter->_nextFrame || waiter->_due <= now || waiter->_token.stop_requested();
        (wake ? batch : still).push_back(waiter);
    }
    if (batch.empty()) return;
    _waiting.swap(still);
    std::stable_sort(batch.begin(), batch.end(), [](const Awaiter* a, const Awaiter* b) {
        if (a->_nextFrame != b->_nextFrame) return a->_nextFrame;
        return !a->_nextFrame && a->_due < b->_due;
    });
    for (Awaiter* waiter : batch) waiter->_state = Awaiter::State::Resuming;
    _resuming = std::move(batch);

    for (std::size_t i = 0; i < _resuming.size(); ++i) {
        Awaiter* waiter = std::exchange(_resuming[i], nullptr);
        if (!waiter) continue;  // its task was destroyed by one resumed before it
        waiter->_state = Awaiter::State::Idle;
        try {
            waiter->_handle.resume();
        } catch (...) {
            ReportException(std::current_exception());
        }
    }
    _resuming.clear();
}

}  // namespace core
