/*
 * Turns queued changes into voice state and voice state into sound. Apply edits one voice, the
 * master or a bus; Render then moves each active, unpaused voice on, through Mix when there is a
 * buffer and Advance when there is none, and publishes its progress. Other threads see only the
 * two atomic arrays, progress and ended serials, while the voices themselves belong to the mixing
 * thread.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// A voice's progress is one word, so a reader never sees the frame of one start with the serial
// of another: the low 24 bits of the serial above a 40-bit frame count (six years of sound).
constexpr int kFrameBits = 40;
constexpr std::uint64_t kFrameMask = (std::uint64_t{1} << kFrameBits) - 1;
constexpr std::uint64_t kSerialMask = (std::uint64_t{1} << 24) - 1;

// Serial 1 at frame 5 becomes 2^40 + 5. Readers must mask their serial in the same way before
// comparing, as Position does.
std::uint64_t Pack(std::uint32_t serial, std::int64_t frame) {
    return ((serial & kSerialMask) << kFrameBits) | (static_cast<std::uint64_t>(frame) & kFrameMask);
}

}  // namespace

float DecibelsToGain(float decibels) {
    // Written as a negated comparison so that NaN gives silence too. Above the limit, 0 dB gives 1
    // and -20 dB gives 0.1.
    if (!(decibels > kSilentDecibels)) return 0;
    return std::pow(10.0f, decibels / 20.0f);
}

AudioMixer::AudioMixer() {
    for (auto& p : _progress) p.store(0, std::memory_order_relaxed);
    for (auto& e : _ended) e.store(0, std::memory_order_relaxed);
}

bool AudioMixer::Position(int slot, std::uint32_t serial, std::int64_t& frame) const {
    const std::uint64_t packed = _progress[Index(slot)].load(std::memory_order_acquire);
    if ((packed >> kFrameBits) != (serial & kSerialMask)) return false;
    frame = static_cast<std::int64_t>(packed & kFrameMask);
    return true;
}

void AudioMixer::Publish(int slot) {
    const Voice& v = _voices[Index(slot)];
    _progress[Index(slot)].store(Pack(v.serial, v.position), std::memory_order_release);
}

void AudioMixer::Apply(const MixerCommand& c) {
    if (c.kind == MixerCommand::Kind::Master) {
        _master = std::clamp(c.value, 0.0f, 1.0f);
        return;
    }
    if (c.kind == MixerCommand::Kind::Bus) {
        _busGain[static_cast<std::size_t>(c.bus)] = DecibelsToGain(c.value);
        return;
    }
    // The slot is checked only after the master and bus changes, which do not use it; past this
    // point it is a valid index.
    if (c.kind == MixerCommand::Kind::Clip || c.slot < 0 || c.slot >= kMaxVoices) return;
    Voice& v = _voices[Index(c.slot)];
    switch (c.kind) {
        case MixerCommand::Kind::Create:
            // The reset drops the last occupant's loop, volume, mute and pan. Its published
            // progress stays until the next Play, told apart by serial.
            v = Voice{};
            v.samples = c.samples;
            v.frames = c.frames;
            v.bus = c.bus;
            break;
        case MixerCommand::Kind::Destroy:
            v = Voice{};
            break;
        case MixerCommand::Kind::Play:
            v.serial = c.serial;
            v.delay = std::max<std::int64_t>(0, c.delayFrames);
            v.position = v.frames > 0 ? std::clamp<std::int64_t>(c.fromFrame, 0, v.frames) : 0;
            // Only a voice already set to loop wraps: in a 100-frame clip, starting at 250 gives
            // 50 when looping, but otherwise clamps to 100 and ends at once.
            if (v.loop && v.frames > 0) v.position = (c.fromFrame % v.frames + v.frames) % v.frames;
            v.paused = false;
            v.fading = false;
            // Starting from zero lets Mix ramp the sound in without a click.
            v.gain = 0;
            v.active = v.frames > 0 && v.position < v.frames;
            Publish(c.slot);
            // A start with nothing left to play never reaches Mix or Advance, so its end must be
            // reported here.
            if (!v.active) _ended[Index(c.slot)].store(v.serial, std::memory_order_release);
            break;
        case MixerCommand::Kind::Loop:
            v.loop = c.flag;
            break;
        case MixerCommand::Kind::Stop:
            // The voice stays active until Mix has brought its gain down to zero.
            if (v.active) v.fading = true;
            break;
        case MixerCommand::Kind::Pause:
            v.paused = true;
            break;
        case MixerCommand::Kind::Resume:
            v.paused = false;
            break;
        case MixerCommand::Kind::Volume:
            v.volume = std::clamp(c.value, 0.0f, 1.0f);
            break;
        case MixerCommand::Kind::Mute:
            v.muted = c.flag;
            break;
        case MixerCommand::Kind::Pan:
            v.pan = std::clamp(c.value, -1.0f, 1.0f);
            break;
        default:
            break;
    }
}

void AudioMixer::Render(float* out, std::int64_t frames) {
    if (frames <= 0) return;
    if (out) std::fill(out, out + 2 * frames, 0.0f);
    for (int slot = 0; slot < kMaxVoices; ++slot) {
        Voice& v = _voices[Index(slot)];
        if (!v.active || v.paused) continue;
        if (out) {
            Mix(v, slot, out, frames);
        } else if (v.fading) {
            v.active = false;
        } else {
            Advance(v, slot, frames);
        }
        Publish(slot);
    }
    // Clamped once all voices are summed: two at 0.8 make 1.6, which is cut to 1.
    if (out)
        for (std::int64_t i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

// Time passes without sound: whole stretches at a time, however long.
void AudioMixer::Advance(Voice& v, int slot, std::int64_t frames) {
    // The delay uses up time first: with 100 frames of delay left, a step of 256 moves the clip by
    // 156.
    const std::int64_t waited = std::min(v.delay, frames);
    v.delay -= waited;
    frames -= waited;
    if (frames == 0) return;
    if (v.loop) {
        // An active voice has a non-empty clip, so the modulo is defined. Position 90 of 100 plus
        // 30 frames lands on 20.
        v.position = (v.position + frames) % v.frames;
        return;
    }
    v.position += frames;
    if (v.position >= v.frames) {
        v.position = v.frames;
        v.active = false;
        _ended[Index(slot)].store(v.serial, std::memory_order_release);
    }
}

void AudioMixer::Mix(Voice& v, int slot, float* out, std::int64_t frames) {
    const float target = v.fading || v.muted ? 0.0f : v.volume * _busGain[static_cast<std::size_t>(v.bus)] * _master;
    // Pan only lowers the far side: at 0.5 the left plays at half and the right in full, and at
    // the centre both are full.
    const float left = v.pan > 0 ? 1 - v.pan : 1;
    const float right = v.pan < 0 ? 1 + v.pan : 1;
    constexpr float kStep = 1.0f / kRampFrames;
    std::int64_t done = 0;
    while (done < frames && v.active) {
        if (v.delay > 0) {
            const std::int64_t n = std::min(v.delay, frames - done);
            v.delay -= n;
            done += n;
            continue;
        }
        // One stretch runs to the end of the buffer or of the clip, whichever is nearer, so the
        // sample loop needs no bounds checks.
        const std::int64_t n = std::min(frames - done, v.frames - v.position);
        const float* in = v.samples ? v.samples + v.position : nullptr;
        float* o = out + 2 * done;
        // A silent clip has no samples to ramp over, so its gain jumps to the target and a fade
        // finishes with this stretch.
        if (!in) v.gain = target;
        for (std::int64_t i = 0; i < n && in; ++i) {
            if (v.gain < target)
                v.gain = std::min(target, v.gain + kStep);
            else if (v.gain > target)
                v.gain = std::max(target, v.gain - kStep);
            const float s = in[i] * v.gain;
            o[2 * i] += s * left;
            o[2 * i + 1] += s * right;
        }
        v.position += n;
        done += n;
        // Tested before the clip's end, so a voice that has faded out is retired without being
        // reported as ended.
        if (v.fading && v.gain <= 0) {
            v.active = false;
        } else if (v.position >= v.frames) {
            if (v.loop) {
                // The outer loop goes on filling the same buffer from the clip's start, so a loop
                // has no gap.
                v.position = 0;
            } else {
                v.active = false;
                _ended[Index(slot)].store(v.serial, std::memory_order_release);
            }
        }
    }
}

}  // namespace platform
