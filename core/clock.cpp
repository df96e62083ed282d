#include "core/clock.h"

namespace core {

void Clock::BeginFrame(double unscaledSeconds, Ticks utcNow) {
    if (unscaledSeconds < 0) unscaledSeconds = 0;
    _unscaledDeltaTime = static_cast<float>(unscaledSeconds);
    _deltaTime = _unscaledDeltaTime * _timeScale;
    _unscaledTime += unscaledSeconds;
    // Summed in double from the unrounded step, so hours of frames do not drift.
    _time += unscaledSeconds * static_cast<double>(_timeScale);
    _utcNow = utcNow;
    ++_frameCount;
}

}  // namespace core
