#pragma once
#include <array>
#include <optional>
#include <vector>

#include "core/math.h"
#include "core/random.h"
#include "engine/audio/sound_bank.h"
#include "game/screens/sound_type.h"
#include "game/services/sound_player.h"
#include "platform/audio/audio_output.h"

namespace game {

class GameSettings;
class Vibration;

// The sources of one sound: a voice per authored variant, made when the sound first plays.
struct SoundData {
    SoundType soundType = SoundType::CreatedFormulaBgAmbLoop;
    std::vector<platform::VoiceId> audioSources;
    std::optional<platform::VoiceId> LastPlayed;
};

// Plays every sound of the game by its SoundType through the audio output, each type at most once
// at a time: a new play of a type cuts the one before, and a loop that still plays is left alone.
class SoundManager final : public ISoundPlayer {
public:
    // A world position this far (squared) from the origin or nearer counts as no position.
    static constexpr float kNoPositionSqr = 1e-10f;
    // A positional sound this far beside the listener plays fully on one side.
    static constexpr float kPanDistance = 12.0f;
    static constexpr float kMaxPan = 0.7f;

    // `random` picks the variants; every reference must outlive the manager.
    SoundManager(platform::IAudioOutput& output, engine::audio::SoundBank& bank, core::Random& random);
    ~SoundManager() override;
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    void PlaySound(SoundType soundType, bool loop = false, float delay = 0, core::Vec3 WorldPos3d = {}) override;
    void PlaySoundFrom(SoundType soundType, float startTime) override;
    void StopSound(SoundType soundType) override;
    void PauseSound(SoundType soundType);
    void ResumeSound(SoundType soundType);
    // The source that played last, if it is playing now.
    std::optional<platform::VoiceId> GetActiveSound(SoundType soundType) const;
    std::optional<float> PlaybackTime(SoundType soundType) const override;
    void SetSoundMuted(SoundType soundType, bool muted) override;
    void SetSoundVolume(SoundType soundType, float volume) override;
    // The house's bus at -80 dB (silent) or 0 dB.
    void MuteHouseSounds(bool muted) override;
    // The short pop, when the player's vibration switch is on.
    void VibratePop() override;

    // The volume of every source of gameplayMusic (the music switch).
    void SetMusicVolume(float volume);
    void SetMasterVolume(float volume) { _output.SetMasterVolume(volume); }
    // Where positional sounds are heard from (the camera's horizontal position).
    void SetListenerX(float x) { _listenerX = x; }
    // Stops every sound and opens the house's bus again: a relaunch starts in silence.
    void StopAll();
    void UseVibration(Vibration* vibration, const GameSettings* settings);

    const SoundData& Data(SoundType soundType) const { return _soundsData[Index(soundType)]; }
    platform::IAudioOutput& Output() { return _output; }

    // The sounds the music switch controls.
    std::vector<SoundType> gameplayMusic;

private:
    static std::size_t Index(SoundType t) { return static_cast<std::size_t>(t); }
    // The entry's sources, made on first use.
    SoundData& Sources(SoundType soundType);
    void Start(SoundType soundType, bool loop, float delay, core::Vec3 worldPos, double from);

    platform::IAudioOutput& _output;
    engine::audio::SoundBank& _bank;
    core::Random& _random;
    std::array<SoundData, kSoundTypeCount> _soundsData;
    std::array<const engine::audio::SoundEntry*, kSoundTypeCount> _entries{};
    std::array<bool, kSoundTypeCount> _made{};
    float _musicVolume = 1;
    float _listenerX = 0;
    Vibration* _vibration = nullptr;
    const GameSettings* _settings = nullptr;
};

}  // namespace game
