#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_output.h"

namespace platform {

// An audio output over an AudioMixer: keeps on the main thread what the game set on each voice,
// turns every change into a MixerCommand for Submit, and answers "is it playing" and "how far"
// from what the mixer published. Implementations decide where and when the mixer runs.
class MixerOutput : public IAudioOutput {
public:
    ClipId PrepareClip(AudioSamples samples) override;
    ClipId PrepareSilence(std::int64_t frames) override;
    VoiceId CreateVoice(ClipId clip, AudioBus bus) override;
    void DestroyVoice(VoiceId voice) override;
    bool VoiceExists(VoiceId voice) const override;

    void Play(VoiceId voice, double delaySeconds = 0, double fromSeconds = 0) override;
    void SetLoop(VoiceId voice, bool loop) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    float Volume(VoiceId voice) const override;
    void SetMuted(VoiceId voice, bool muted) override;
    bool IsMuted(VoiceId voice) const override;
    void SetPan(VoiceId voice, float pan) override;
    float Pan(VoiceId voice) const override;
    bool IsPlaying(VoiceId voice) const override;
    double PlaybackTime(VoiceId voice) const override;

    void SetMasterVolume(float volume) override;
    float MasterVolume() const override { return _master; }
    void SetBusDecibels(AudioBus bus, float decibels) override;
    float BusDecibels(AudioBus bus) const override { return _busDecibels[static_cast<std::size_t>(bus)]; }

protected:
    // Hands a change to the mixer; the mixer sees the changes in the order they were submitted.
    virtual void Submit(const MixerCommand& command) = 0;
    // Runs before every call, for an output whose mixer keeps time with the game.
    virtual void CatchUp() const {}

    // Mutable: time moving on changes what the mixer published, not what the game set.
    mutable AudioMixer _mixer;

private:
    struct VoiceState {
        std::uint32_t generation = 0;
        bool alive = false, started = false, paused = false, loop = false, muted = false;
        std::uint32_t serial = 0;
        double fromSeconds = 0;
        float volume = 1, pan = 0;
    };
    // The live voice `voice` names, or nullptr for one destroyed or never made.
    VoiceState* Find(VoiceId voice, int& slot);
    const VoiceState* Find(VoiceId voice, int& slot) const;
    MixerCommand For(MixerCommand::Kind kind, int slot, VoiceId voice) const;

    struct Clip {
        AudioSamples samples;  // none for silence
        std::int64_t frames = 0;
    };
    ClipId AddClip(Clip clip);

    std::vector<Clip> _clips;  // ClipId - 1; kept while the mixer may read them
    std::array<VoiceState, AudioMixer::kMaxVoices> _voices;
    std::uint32_t _nextSerial = 1;
    float _master = 1;
    std::array<float, kAudioBusCount> _busDecibels{0, 0};
};

}  // namespace platform
