/*
 * Gives the simulated SDKs their call log, fill decisions and timed callbacks. After and Deliver
 * put work in a queue, and Pump runs what is due by real time, so without regular pumps no load
 * ever completes.
 */
#include "platform/ads/simulated_network.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/tasks/exception_text.h"

namespace platform::ads {

SimulatedNetwork::SimulatedNetwork(std::string name, const core::Clock& clock, SimulatedAdScreen& screen,
                                   std::uint64_t seed)
    : _name(std::move(name)), _clock(clock), _screen(screen), _random(seed) {}

void SimulatedNetwork::Reset() { _pending.clear(); }

void SimulatedNetwork::Pump() {
    const double now = Now();
    // Due callbacks in due order; those they schedule wait for the next pump.
    std::vector<Pending> due;
    for (auto it = _pending.begin(); it != _pending.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            // Taken out before anything runs, because a callback may call After or Reset and so
            // invalidate iterators into _pending. Reset from a callback does not stop those
            // already taken.
            it = _pending.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        // Equal due times fall back to scheduling order, which keeps a reward ahead of its close
        // event.
        return a.due < b.due || (a.due == b.due && a.sequence < b.sequence);
    });
    // A subscriber that throws must not take the frame with it, nor the callbacks after it.
    for (auto& p : due) {
        try {
            p.fn();
        } catch (...) {
            core::ReportException(std::current_exception());
        }
    }
}

void SimulatedNetwork::Record(const std::string& name, const std::string& arguments) {
    calls.push_back(arguments.empty() ? name : name + "(" + arguments + ")");
    while (calls.size() > callLogCapacity) calls.pop_front();
    // Matched by the bare name, without arguments, and only after logging, so a failed call still
    // appears in the log.
    if (throwingCalls.count(name)) throw SimulatedSdkError(_name + ": " + name + " failed");
}

bool SimulatedNetwork::NextFill() {
    // With false then true scripted, the first load fails, the second fills, and later ones follow
    // the fill mode.
    if (!scriptedFills.empty()) {
        bool filled = scriptedFills.front();
        scriptedFills.pop_front();
        return filled;
    }
    switch (fill) {
        case FillMode::Always:
            return true;
        case FillMode::Never:
            return false;
        case FillMode::Sometimes:
            // Numbers are drawn only in this mode, so scripted loads do not advance the seeded
            // sequence.
            return _random.Range(0, 4) != 0;
    }
    return true;
}

void SimulatedNetwork::After(double seconds, std::function<void()> fn) {
    _pending.push_back({Now() + seconds, ++_sequence, std::move(fn)});
}

void SimulatedNetwork::Deliver(std::function<void()> fn) {
    // Immediate runs fn inside the SDK call, so callers must update their state before delivering.
    if (delivery == Delivery::Immediate)
        fn();
    else
        After(0, std::move(fn));
}

}  // namespace platform::ads
