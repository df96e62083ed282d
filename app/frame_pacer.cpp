#include "app/frame_pacer.h"

#include <thread>

namespace app {
namespace {
// Closer to the deadline than this, sleeping costs more than it saves and risks a missed vsync.
constexpr auto kSlack = std::chrono::milliseconds(1);
}  // namespace

FramePacer::FramePacer(int framesPerSecond)
    : _period(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond))) {}

FramePacer::Clock::duration FramePacer::Next(Clock::time_point now) {
    if (_deadline == Clock::time_point{}) _deadline = now;
    _deadline += _period;
    if (_deadline <= now) {
        _deadline = now;
        return Clock::duration::zero();
    }
    const Clock::duration wait = _deadline - now;
    return wait < kSlack ? Clock::duration::zero() : wait;
}

void FramePacer::Wait() {
    const Clock::duration wait = Next(Clock::now());
    if (wait > Clock::duration::zero()) std::this_thread::sleep_for(wait);
}

}  // namespace app
