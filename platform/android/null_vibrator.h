#pragma once
#include "platform/android/vibrator.h"

namespace platform::android {

// Off Android: there is no vibrator to fetch, so nothing ever buzzes.
class NullVibrator final : public IVibrator {
public:
    int ApiLevel() const override { return 0; }
    bool Acquire() override { return false; }
    void Vibrate(std::int64_t) override {}
    void VibrateOneShot(std::int64_t, int) override {}
};

}  // namespace platform::android
