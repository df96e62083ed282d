#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/math.h"
#include "game/screens/sound_type.h"

namespace game {

// The sound manager as the house world uses it. Audio output arrives with the sound work; until
// then RecordingSoundPlayer keeps the requests. A looping sound that is still playing is not
// started again, so callers may ask for it every frame.
class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;
    virtual void PlaySound(SoundType sound, bool loop = false, float delay = 0, core::Vec3 worldPos = {}) = 0;
    // A looping sound started `startTime` seconds in, to keep in step with another one.
    virtual void PlaySoundFrom(SoundType sound, float startTime) = 0;
    virtual void StopSound(SoundType sound) = 0;
    // Seconds into a looping sound that is playing; nothing when it is not playing.
    virtual std::optional<float> PlaybackTime(SoundType sound) const = 0;
    // The mute flag and volume (0..1) of the playing sound; nothing happens when it is not playing.
    virtual void SetSoundMuted(SoundType sound, bool muted) = 0;
    virtual void SetSoundVolume(SoundType sound, float volume) = 0;
    virtual void MuteHouseSounds(bool muted) = 0;
    // The short pop pattern, when the player's vibration setting allows it.
    virtual void VibratePop() = 0;
};

class RecordingSoundPlayer : public ISoundPlayer {
public:
    void PlaySound(SoundType sound, bool loop, float delay, core::Vec3 worldPos) override;
    void PlaySoundFrom(SoundType sound, float startTime) override;
    void StopSound(SoundType sound) override;
    std::optional<float> PlaybackTime(SoundType sound) const override;
    void SetSoundMuted(SoundType sound, bool muted) override;
    void SetSoundVolume(SoundType sound, float volume) override;
    void MuteHouseSounds(bool muted) override;
    void VibratePop() override;

    bool IsLooping(SoundType sound) const { return loops.count(sound) != 0; }

    // "play X", "loop X", with " after D" for a delay and " from T" for a start time; "stop X",
    // "mute X 1" for one sound, "mute 1" for the house sounds, "vibrate pop". A loop asked for
    // while it plays is not recorded again.
    std::vector<std::string> calls;
    bool houseMuted = false;
    std::set<SoundType> loops;  // looping sounds playing
    std::set<SoundType> muted;
    std::map<SoundType, float> volumes;
    // What PlaybackTime answers for a playing loop (0 when not set).
    std::map<SoundType, float> playbackTimes;
};

}  // namespace game
