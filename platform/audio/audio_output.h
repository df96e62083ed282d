#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// Mono float samples at IAudioOutput::kSampleRate, shared between the game and the mixer and never
// changed once prepared.
using AudioSamples = std::shared_ptr<const std::vector<float>>;
using ClipId = std::uint32_t;
using VoiceId = std::uint32_t;
inline constexpr ClipId kNoClip = 0;
inline constexpr VoiceId kNoVoice = 0;

// Where a voice goes before the master volume. The house's own sounds share a bus so that another
// screen can turn them all down at once.
enum class AudioBus : std::uint8_t { Main = 0, House = 1 };
inline constexpr int kAudioBusCount = 2;

// A bus at or below this many decibels is silent.
inline constexpr float kSilentDecibels = -80.0f;
float DecibelsToGain(float decibels);

// The sound device as the game plays through it: prepared clips, voices that each play one clip,
// a master volume and the buses. Main thread only; the mixing may happen elsewhere.
class IAudioOutput {
public:
    static constexpr int kSampleRate = 44100;

    virtual ~IAudioOutput() = default;

    // False when nobody can hear this output: clips then need only their length.
    virtual bool IsHeard() const = 0;
    virtual ClipId PrepareClip(AudioSamples samples) = 0;
    // A clip of `frames` frames that plays as silence.
    virtual ClipId PrepareSilence(std::int64_t frames) = 0;
    // kNoVoice when the clip is unknown or every voice is taken.
    virtual VoiceId CreateVoice(ClipId clip, AudioBus bus) = 0;
    virtual void DestroyVoice(VoiceId voice) = 0;
    virtual bool VoiceExists(VoiceId voice) const = 0;

    // Starts the clip `fromSeconds` in, once `delaySeconds` have passed; a voice already playing
    // starts over. A looping voice wraps `fromSeconds` into its clip.
    virtual void Play(VoiceId voice, double delaySeconds = 0, double fromSeconds = 0) = 0;
    virtual void SetLoop(VoiceId voice, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;  // 0..1
    virtual float Volume(VoiceId voice) const = 0;
    virtual void SetMuted(VoiceId voice, bool muted) = 0;
    virtual bool IsMuted(VoiceId voice) const = 0;
    virtual void SetPan(VoiceId voice, float pan) = 0;  // -1 left, 0 centre, 1 right
    virtual float Pan(VoiceId voice) const = 0;
    // Started and neither ended nor stopped (waiting out its delay counts); false while paused.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Seconds into the clip while started (paused included), else 0.
    virtual double PlaybackTime(VoiceId voice) const = 0;

    virtual void SetMasterVolume(float volume) = 0;  // 0..1
    virtual float MasterVolume() const = 0;
    virtual void SetBusDecibels(AudioBus bus, float decibels) = 0;
    virtual float BusDecibels(AudioBus bus) const = 0;
};

}  // namespace platform
