#pragma once
#include <string>
#include <vector>

#include "platform/android/vibrator.h"

namespace platform::android {

// A device for tests: its API level and whether it has a vibrator are set by hand, and every
// buzz is kept as "vibrate 50" or "one-shot 50 -1" (milliseconds, amplitude).
class RecordingVibrator final : public IVibrator {
public:
    int ApiLevel() const override { return apiLevel; }
    bool Acquire() override {
        ++acquireCount;
        return hasVibrator;
    }
    void Vibrate(std::int64_t milliseconds) override { calls.push_back("vibrate " + std::to_string(milliseconds)); }
    void VibrateOneShot(std::int64_t milliseconds, int amplitude) override {
        calls.push_back("one-shot " + std::to_string(milliseconds) + " " + std::to_string(amplitude));
    }

    int apiLevel = 26;
    bool hasVibrator = true;
    int acquireCount = 0;
    std::vector<std::string> calls;
};

}  // namespace platform::android
