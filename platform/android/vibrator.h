#pragma once
#include <cstdint>

namespace platform::android {

// The slice of the Android bridge that buzzes: the OS version and the system's vibrator service.
class IVibrator {
public:
    // VibrationEffect.DEFAULT_AMPLITUDE: the device's own strength.
    static constexpr int kDefaultAmplitude = -1;

    virtual ~IVibrator() = default;
    // android.os.Build.VERSION.SDK_INT.
    virtual int ApiLevel() const = 0;
    // Fetches the current activity, its application context, the "vibrator" service and the class
    // android.os.VibrationEffect. False when any is missing (no vibrator, not Android).
    virtual bool Acquire() = 0;
    // Vibrator.vibrate(milliseconds), for API levels below 26.
    virtual void Vibrate(std::int64_t milliseconds) = 0;
    // Vibrator.vibrate(VibrationEffect.createOneShot(milliseconds, amplitude)), from API level 26.
    virtual void VibrateOneShot(std::int64_t milliseconds, int amplitude) = 0;
};

}  // namespace platform::android
