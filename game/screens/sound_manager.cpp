/*
 * Maps each SoundType to a bank entry and plays it through voices of the audio output. The
 * constructor only looks entries up; Sources makes a type's voices on its first play, and both
 * play methods go through Start, which picks a voice and records it in LastPlayed. Stopping,
 * pausing, muting and volume calls for a type then act on that recorded voice. The voices belong
 * to the manager and are reused from play to play until the destructor destroys them.
 */
#include "game/screens/sound_manager.h"

#include <algorithm>
#include <cmath>

#include "core/log.h"
#include "engine/audio/synthesizer.h"
#include "game/screens/game_settings.h"
#include "game/screens/vibration.h"

namespace game {

SoundManager::SoundManager(platform::IAudioOutput& output, engine::audio::SoundBank& bank, core::Random& random)
    : _output(output), _bank(bank), _random(random) {
    for (int i = 0; i < kSoundTypeCount; ++i) {
        const auto type = static_cast<SoundType>(i);
        _soundsData[Index(type)].soundType = type;
        // A type the bank doesn't have keeps a null entry; it gets no voices, and Start returns
        // without playing.
        _entries[Index(type)] = _bank.Find(SoundTypeName(type));
        if (_entries[Index(type)] && _entries[Index(type)]->music) gameplayMusic.push_back(type);
    }
}

SoundManager::~SoundManager() {
    for (SoundData& data : _soundsData)
        for (platform::VoiceId voice : data.audioSources) _output.DestroyVoice(voice);
}

SoundData& SoundManager::Sources(SoundType soundType) {
    SoundData& data = _soundsData[Index(soundType)];
    const engine::audio::SoundEntry* entry = _entries[Index(soundType)];
    if (_made[Index(soundType)] || !entry) return data;
    // Set before the loop, so the voices are made once and later plays reuse them.
    _made[Index(soundType)] = true;
    const bool music = std::find(gameplayMusic.begin(), gameplayMusic.end(), soundType) != gameplayMusic.end();
    for (std::size_t v = 0; v < entry->variants.size(); ++v) {
        // An output nobody hears needs only how long each clip lasts.
        const platform::ClipId clip = _output.IsHeard() ? _output.PrepareClip(_bank.Samples(*entry, v))
                                                        : _output.PrepareSilence(engine::audio::FrameCount(
                                                              entry->variants[v], platform::IAudioOutput::kSampleRate));
        const platform::VoiceId voice =
            _output.CreateVoice(clip, entry->house ? platform::AudioBus::House : platform::AudioBus::Main);
        // SetMusicVolume reaches only voices that exist already, so a music voice made later takes
        // the stored volume here.
        if (music) _output.SetVolume(voice, _musicVolume);
        data.audioSources.push_back(voice);
    }
    return data;
}

void SoundManager::PlaySound(SoundType soundType, bool loop, float delay, core::Vec3 WorldPos3d) {
    Start(soundType, loop, delay, WorldPos3d, 0);
}

void SoundManager::PlaySoundFrom(SoundType soundType, float startTime) {
    // This play is a loop, so if the type is already looping Start leaves it alone and startTime
    // has no effect. A negative or non-finite time starts at 0.
    Start(soundType, true, 0, {}, std::isfinite(startTime) ? std::max(0.0f, startTime) : 0.0f);
}

void SoundManager::Start(SoundType soundType, bool loop, float delay, core::Vec3 worldPos, double from) {
    if (static_cast<int>(soundType) < 0 || static_cast<int>(soundType) >= kSoundTypeCount) return;
    SoundData& data = Sources(soundType);
    // Checked before the draw, so repeating a loop request neither restarts the sound nor uses up
    // a random number.
    if (loop && data.LastPlayed && _output.IsPlaying(*data.LastPlayed)) return;
    if (data.audioSources.empty()) return;
    // One variant needs no draw, so a sound with one variant leaves the random sequence alone.
    const int pick = data.audioSources.size() == 1 ? 0 : _random.Range(0, static_cast<int>(data.audioSources.size()));
    const platform::VoiceId source = data.audioSources[static_cast<std::size_t>(pick)];
    if (!_output.VoiceExists(source)) {
        core::Log::Warning("AudioSource destroyed.");
        return;
    }
    // Set on every play, because a reused voice may still carry the loop flag of an earlier one.
    _output.SetLoop(source, loop);
    // The last voice may be another variant, so it is stopped by its own id before LastPlayed
    // moves on.
    if (data.LastPlayed) _output.Stop(*data.LastPlayed);
    data.LastPlayed = source;
    const engine::audio::SoundEntry* entry = _entries[Index(soundType)];
    if (worldPos.SqrMagnitude() >= kNoPositionSqr && entry && entry->positional) {
        // With the listener at 2 and the sound at 8, the offset is 6, half of kPanDistance, and
        // the pan is 0.5 * 0.7 = 0.35. From 12 away on it stays at 0.7, negative when the sound
        // has the smaller x.
        const float offset = worldPos.x - _listenerX;
        _output.SetPan(source, std::isfinite(offset) ? core::Clamp(offset / kPanDistance, -1, 1) * kMaxPan : 0);
    }
    _output.Play(source, std::isfinite(delay) && delay > 0 ? delay : 0, from);
}

void SoundManager::StopSound(SoundType soundType) {
    const SoundData& data = _soundsData[Index(soundType)];
    // LastPlayed is kept after the stop; only StopAll clears it.
    if (data.LastPlayed) _output.Stop(*data.LastPlayed);
}

void SoundManager::PauseSound(SoundType soundType) {
    const SoundData& data = _soundsData[Index(soundType)];
    if (data.LastPlayed) _output.Pause(*data.LastPlayed);
}

void SoundManager::ResumeSound(SoundType soundType) {
    const SoundData& data = _soundsData[Index(soundType)];
    if (data.LastPlayed) _output.Resume(*data.LastPlayed);
}

std::optional<platform::VoiceId> SoundManager::GetActiveSound(SoundType soundType) const {
    const SoundData& data = _soundsData[Index(soundType)];
    if (data.LastPlayed && _output.IsPlaying(*data.LastPlayed)) return data.LastPlayed;
    return std::nullopt;
}

std::optional<float> SoundManager::PlaybackTime(SoundType soundType) const {
    auto active = GetActiveSound(soundType);
    if (!active) return std::nullopt;
    return static_cast<float>(_output.PlaybackTime(*active));
}

void SoundManager::SetSoundMuted(SoundType soundType, bool muted) {
    // Only a voice that is playing now is changed; for a silent type the call is dropped, not
    // remembered.
    if (auto active = GetActiveSound(soundType)) _output.SetMuted(*active, muted);
}

void SoundManager::SetSoundVolume(SoundType soundType, float volume) {
    if (auto active = GetActiveSound(soundType)) _output.SetVolume(*active, volume);
}

void SoundManager::MuteHouseSounds(bool muted) {
    _output.SetBusDecibels(platform::AudioBus::House, muted ? platform::kSilentDecibels : 0.0f);
}

void SoundManager::VibratePop() {
    // Does nothing until UseVibration has supplied both pointers, which are not owned here.
    if (_vibration && _settings && _settings->PropertyEnabled(GameSettings::VIBRATION)) _vibration->VibratePop();
}

void SoundManager::SetMusicVolume(float volume) {
    // Stored as well as applied, for music voices still to be made and for the reset in StopAll.
    _musicVolume = volume;
    for (SoundType type : gameplayMusic)
        for (platform::VoiceId voice : _soundsData[Index(type)].audioSources) _output.SetVolume(voice, volume);
}

void SoundManager::StopAll() {
    for (SoundData& data : _soundsData) {
        const bool music = std::find(gameplayMusic.begin(), gameplayMusic.end(), data.soundType) != gameplayMusic.end();
        for (platform::VoiceId voice : data.audioSources) {
            _output.Stop(voice);
            // Voices outlive the stop, so a mute or volume set on one would otherwise carry over
            // into its next play.
            _output.SetMuted(voice, false);
            _output.SetVolume(voice, music ? _musicVolume : 1.0f);
        }
        data.LastPlayed.reset();
    }
    MuteHouseSounds(false);
}

void SoundManager::UseVibration(Vibration* vibration, const GameSettings* settings) {
    _vibration = vibration;
    _settings = settings;
}

}  // namespace game
