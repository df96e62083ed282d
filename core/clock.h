#pragma once
#include <cstdint>

#include "core/ticks.h"

namespace core {

// The one source of time. The frame loop advances it once per frame with what the platform
// measured; tests and the scenario runner advance it by hand. No game code reads the OS clock.
class Clock {
public:
    explicit Clock(Ticks utcNow = 0) : _utcNow(utcNow) {}

    // Starts a frame that lasted `unscaledSeconds` of real time, with the wall clock now at `utcNow`.
    void BeginFrame(double unscaledSeconds, Ticks utcNow);
    // Moves only the wall clock (the app was away, or the user changed the time).
    void AdvanceWallClock(Ticks delta) { _utcNow = AddTicks(_utcNow, delta); }

    float DeltaTime() const { return _deltaTime; }                  // scaled frame time, seconds
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }  // seconds
    double Time() const { return _time; }                           // scaled game time since start
    double UnscaledTime() const { return _unscaledTime; }
    double RealtimeSinceStartup() const { return _unscaledTime; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
    Ticks UtcNow() const { return _utcNow; }
    std::uint64_t FrameCount() const { return _frameCount; }

private:
    float _deltaTime = 0, _unscaledDeltaTime = 0, _timeScale = 1;
    double _time = 0, _unscaledTime = 0;
    Ticks _utcNow;
    std::uint64_t _frameCount = 0;
};

}  // namespace core
