#pragma once
#include <array>
#include <atomic>
#include <cstdint>

#include "platform/audio/audio_output.h"

namespace platform {

// One change to the mixer's voices, made by the main thread and applied where the mixing runs.
struct MixerCommand {
    enum class Kind : std::uint8_t {
        Clip,
        Create,
        Destroy,
        Play,
        Loop,
        Stop,
        Pause,
        Resume,
        Volume,
        Mute,
        Pan,
        Master,
        Bus
    };
    Kind kind = Kind::Stop;
    int slot = 0;
    VoiceId voice = kNoVoice;  // for the record only
    std::uint32_t serial = 0;  // Play: names this start, for telling when it ends
    const float* samples = nullptr;
    std::int64_t frames = 0;       // Create: the clip's length; Clip: its length
    std::int64_t delayFrames = 0;  // Play
    std::int64_t fromFrame = 0;    // Play
    float value = 0;               // Volume, Pan, Master, Bus (decibels)
    bool flag = false;             // Loop, Mute
    AudioBus bus = AudioBus::Main;
};

// Mixes up to kMaxVoices mono voices into interleaved stereo. Apply and Render run on one thread
// (the device's, or the main thread when nothing is heard); they never allocate or lock, so they
// may run in a device callback. What each voice has reached is published for any thread to read.
class AudioMixer {
public:
    static constexpr int kMaxVoices = 256;
    // Volume changes glide over this many frames, and a stopped voice fades out over as many, so
    // that neither clicks.
    static constexpr int kRampFrames = 256;

    AudioMixer();

    void Apply(const MixerCommand& command);
    // Writes `frames` stereo frames to `out`; with nullptr the voices only move on (no fades).
    void Render(float* out, std::int64_t frames);

    // The serial of the last start of a voice that reached its clip's end (not a loop, not a stop).
    std::uint32_t EndedSerial(int slot) const { return _ended[Index(slot)].load(std::memory_order_acquire); }
    // The frame a voice has reached, if `serial` is its latest start the mixer has seen.
    bool Position(int slot, std::uint32_t serial, std::int64_t& frame) const;

private:
    struct Voice {
        const float* samples = nullptr;
        std::int64_t frames = 0;
        AudioBus bus = AudioBus::Main;
        bool active = false, paused = false, loop = false, fading = false, muted = false;
        std::int64_t position = 0, delay = 0;
        std::uint32_t serial = 0;
        float volume = 1, pan = 0, gain = 0;
    };
    static std::size_t Index(int slot) { return static_cast<std::size_t>(slot); }
    void Publish(int slot);
    void Advance(Voice& v, int slot, std::int64_t frames);
    void Mix(Voice& v, int slot, float* out, std::int64_t frames);

    std::array<Voice, kMaxVoices> _voices;
    std::array<std::atomic<std::uint64_t>, kMaxVoices> _progress;
    std::array<std::atomic<std::uint32_t>, kMaxVoices> _ended;
    float _master = 1;
    std::array<float, kAudioBusCount> _busGain{1, 1};
};

}  // namespace platform
