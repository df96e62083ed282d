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
    waiter._state = Awaiter::State::Waiting;
    _waiting.push_back(&waiter);
}

void FrameScheduler::Unregister(Awaiter& waiter) {
    if (waiter._state == Awaiter::State::Waiting) {
        _waiting.erase(std::find(_waiting.begin(), _waiting.end(), &waiter));
    } else {
        for (auto& batch : _resuming) std::replace(batch.begin(), batch.end(), &waiter, static_cast<Awaiter*>(nullptr));
    }
    waiter._state = Awaiter::State::Idle;
}

void FrameScheduler::ResumeAll() {
    if (_waiting.empty()) return;
    auto batchIt = _resuming.insert(_resuming.end(), std::exchange(_waiting, {}));
    for (Awaiter* waiter : *batchIt) waiter->_state = Awaiter::State::Resuming;

    // The batch is read by index: a nested ResumeAll adds batches of its own, never to this one.
    for (std::size_t i = 0; i < batchIt->size(); ++i) {
        Awaiter* waiter = std::exchange((*batchIt)[i], nullptr);
        if (!waiter) continue;  // its task was destroyed by one resumed before it
        waiter->_state = Awaiter::State::Idle;
        try {
            detail::ResumeOrDrop(waiter->_handle, waiter->_promise);
        } catch (...) {
            ReportException(std::current_exception());
        }
    }
    _resuming.erase(batchIt);
}

}  // namespace core
