#pragma once
#include <string>
#include <vector>

#include "core/math.h"
#include "game/screens/sound_type.h"

namespace game {

// The sound manager as the house world uses it. Audio output arrives with the sound work; until
// then RecordingSoundPlayer keeps the requests.
class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;
    virtual void PlaySound(SoundType sound, bool loop = false, float delay = 0, core::Vec3 worldPos = {}) = 0;
    virtual void StopSound(SoundType sound) = 0;
    virtual void MuteHouseSounds(bool muted) = 0;
    // The short pop pattern, when the player's vibration setting allows it.
    virtual void VibratePop() = 0;
};

class RecordingSoundPlayer : public ISoundPlayer {
public:
    void PlaySound(SoundType sound, bool loop, float delay, core::Vec3 worldPos) override;
    void StopSound(SoundType sound) override;
    void MuteHouseSounds(bool muted) override;
    void VibratePop() override;

    std::vector<std::string> calls;  // "play X", "loop X", "stop X", "mute 1", "vibrate pop"
    bool houseMuted = false;
};

}  // namespace game
