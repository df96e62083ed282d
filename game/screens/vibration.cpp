#include "game/screens/vibration.h"

namespace game {

void Vibration::Init() {
    if (_tried) return;
    _tried = true;
    _initialized = _vibrator && _vibrator->Acquire();
}

void Vibration::Vibrate(std::int64_t milliseconds) {
    Init();
    // Android refuses a buzz of no length with an exception, which would end the app.
    if (!_initialized || milliseconds <= 0) return;
    if (_vibrator->ApiLevel() >= kOneShotApiLevel)
        _vibrator->VibrateOneShot(milliseconds, platform::android::IVibrator::kDefaultAmplitude);
    else
        _vibrator->Vibrate(milliseconds);
}

}  // namespace game
