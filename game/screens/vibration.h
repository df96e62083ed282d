#pragma once
#include <cstdint>

#include "platform/android/vibrator.h"

namespace game {

// A short buzz on Android devices; elsewhere (no vibrator to fetch) every call does nothing.
// Callers check the player's vibration switch themselves.
class Vibration {
public:
    // From this API level the vibrator plays one-shot effects; below it, plain durations.
    static constexpr int kOneShotApiLevel = 26;

    // `vibrator` outlives this; nullptr off mobile.
    explicit Vibration(platform::android::IVibrator* vibrator) : _vibrator(vibrator) {}

    // Fetches the vibrator once; later calls do nothing, whether or not it was found.
    void Init();
    void Vibrate(std::int64_t milliseconds);
    void VibratePop() { Vibrate(50); }
    void VibratePeek() { Vibrate(100); }

    bool initialized() const { return _initialized; }

private:
    platform::android::IVibrator* _vibrator;
    bool _tried = false;
    bool _initialized = false;
};

}  // namespace game
