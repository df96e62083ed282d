/*
 * Serves the main thread's side of playback: it hands out clip and voice ids, keeps its own copy
 * of the voices' settings and turns changes into commands for the mixer. A setter runs CatchUp,
 * looks the id up with Find, updates the copy and passes a command to Submit; an id that Find
 * rejects changes nothing. Settings are read back from the copy, while progress comes from the
 * mixer, matched by the serial that Play gave the start.
 */
#include "platform/audio/mixer_output.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// A voice id is its slot (from 1) below the slot's generation, so an id kept after its voice was
// destroyed never reaches the voice made in the same slot later.
constexpr int kSlotBits = 12;
constexpr VoiceId kSlotMask = (VoiceId{1} << kSlotBits) - 1;

// Slot 0 in generation 1 gives 4097. Adding 1 to the slot keeps the low bits non-zero, so no id
// equals kNoVoice.
VoiceId MakeVoiceId(int slot, std::uint32_t generation) {
    return (generation << kSlotBits) | static_cast<VoiceId>(slot + 1);
}

std::int64_t ToFrames(double seconds) {
    // NaN, infinity and negative times all count as zero, so an infinite delay starts at once.
    if (!std::isfinite(seconds) || seconds <= 0) return 0;
    // Half a second is 22050 frames. The cap of 1e7 seconds gives 4.41e11 frames, which still fits
    // the mixer's 40-bit progress count.
    return static_cast<std::int64_t>(std::llround(std::min(seconds, 1e7) * IAudioOutput::kSampleRate));
}

}  // namespace

MixerCommand MixerOutput::For(MixerCommand::Kind kind, int slot, VoiceId voice) const {
    MixerCommand c;
    c.kind = kind;
    c.slot = slot;
    c.voice = voice;
    return c;
}

// Shares the const overload's checks; casting const away is allowed because this object itself is
// not const here.
MixerOutput::VoiceState* MixerOutput::Find(VoiceId voice, int& slot) {
    return const_cast<VoiceState*>(static_cast<const MixerOutput*>(this)->Find(voice, slot));
}

const MixerOutput::VoiceState* MixerOutput::Find(VoiceId voice, int& slot) const {
    // kNoVoice gives slot -1 and is caught by the range check. The slot is written even when the
    // lookup fails, so use it only with a non-null result.
    slot = static_cast<int>(voice & kSlotMask) - 1;
    if (slot < 0 || slot >= AudioMixer::kMaxVoices) return nullptr;
    const VoiceState& v = _voices[static_cast<std::size_t>(slot)];
    if (!v.alive || v.generation != (voice >> kSlotBits)) return nullptr;
    return &v;
}

ClipId MixerOutput::AddClip(Clip clip) {
    CatchUp();
    MixerCommand c = For(MixerCommand::Kind::Clip, 0, kNoVoice);
    c.frames = clip.frames;
    _clips.push_back(std::move(clip));
    Submit(c);
    // An id is the clip's index plus 1, which leaves 0 for kNoClip. Removing or reordering clips
    // would make ids already given out point to the wrong one.
    return static_cast<ClipId>(_clips.size());
}

ClipId MixerOutput::PrepareClip(AudioSamples samples) {
    if (!samples) return kNoClip;
    // The length must be read before samples is moved from on the next line.
    const auto frames = static_cast<std::int64_t>(samples->size());
    return AddClip({std::move(samples), frames});
}

ClipId MixerOutput::PrepareSilence(std::int64_t frames) {
    // Null samples mark a silent clip, which still has a length to play through; a negative length
    // becomes 0.
    return AddClip({nullptr, std::max<std::int64_t>(0, frames)});
}

VoiceId MixerOutput::CreateVoice(ClipId clip, AudioBus bus) {
    CatchUp();
    if (clip == kNoClip || clip > _clips.size()) return kNoVoice;
    auto free = std::find_if(_voices.begin(), _voices.end(), [](const VoiceState& v) { return !v.alive; });
    if (free == _voices.end()) return kNoVoice;
    const int slot = static_cast<int>(free - _voices.begin());
    // The generation is carried across the reset. Starting again from 0 would make ids of earlier
    // voices in this slot valid once more.
    const std::uint32_t generation = free->generation;
    *free = VoiceState{};
    free->generation = generation;
    free->alive = true;
    const VoiceId id = MakeVoiceId(slot, generation);
    const Clip& source = _clips[clip - 1];
    MixerCommand c = For(MixerCommand::Kind::Create, slot, id);
    // The mixer gets a bare pointer, so the clip's samples must stay alive and in place for as
    // long as a voice may play them.
    c.samples = source.samples ? source.samples->data() : nullptr;
    c.frames = source.frames;
    c.bus = bus;
    Submit(c);
    return id;
}

void MixerOutput::DestroyVoice(VoiceId voice) {
    CatchUp();
    int slot;
    VoiceState* v = Find(voice, slot);
    if (!v) return;
    v->alive = false;
    // Raising the generation invalidates the old id at once. The mask keeps the 20 bits that fit
    // above the slot in an id; a larger number would never match in Find.
    v->generation = (v->generation + 1) & (~VoiceId{0} >> kSlotBits);
    Submit(For(MixerCommand::Kind::Destroy, slot, voice));
}

bool MixerOutput::VoiceExists(VoiceId voice) const {
    int slot;
    return Find(voice, slot) != nullptr;
}

void MixerOutput::Play(VoiceId voice, double delaySeconds, double fromSeconds) {
    CatchUp();
    int slot;
    VoiceState* v = Find(voice, slot);
    if (!v) return;
    v->started = true;
    v->paused = false;
    v->serial = _nextSerial++;
    // Zero is skipped when the counter wraps: the mixer's ended serials begin at 0, so a start
    // numbered 0 could look finished before it played.
    if (_nextSerial == 0) _nextSerial = 1;
    v->fromSeconds = std::isfinite(fromSeconds) && fromSeconds > 0 ? fromSeconds : 0;
    MixerCommand c = For(MixerCommand::Kind::Play, slot, voice);
    c.serial = v->serial;
    c.delayFrames = ToFrames(delaySeconds);
    // The clip's length is not checked here; the mixer clamps the frame, or wraps it for a looping
    // voice.
    c.fromFrame = ToFrames(v->fromSeconds);
    Submit(c);
}

void MixerOutput::SetLoop(VoiceId voice, bool loop) {
    CatchUp();
    int slot;
    VoiceState* v = Find(voice, slot);
    if (!v) return;
    v->loop = loop;
    MixerCommand c = For(MixerCommand::Kind::Loop, slot, voice);
    c.flag = loop;
    Submit(c);
}

void MixerOutput::Stop(VoiceId voice) {
    CatchUp();
    int slot;
    VoiceState* v = Find(voice, slot);
    if (!v) return;
    // The voice counts as stopped from now on, even while the mixer is still fading it out.
    v->started = false;
    v->paused = false;
    Submit(For(MixerCommand::Kind::Stop, slot, voice));
}

void MixerOutput::Pause(VoiceId voice) {
    CatchUp();
    int slot;
    VoiceState* v = Find(voice, slot);
    // A voice that was never started, or was stopped, cannot be paused, so a later Resume does
    // nothing either.
    if (!v || !v->started) return;
    v->paused = true;
    Submit(For(MixerCommand::Kind::Pause, slot, voice));
}

void MixerOutput::Resume(VoiceId voice) {
    CatchUp();
    int slot;
    VoiceState* v = Find(voice, slot);
    if (!v || !v->paused) return;
    v->paused = false;
    Submit(For(MixerCommand::Kind::Resume, slot, voice));
}

void MixerOutput::SetVolume(VoiceId voice, float volume) {
    CatchUp();
    int slot;
    VoiceState* v = Find(voice, slot);
    if (!v) return;
    // Tested before clamping because NaN would pass through clamp unchanged. Infinity gives 0 as
    // well, not 1.
    v->volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    MixerCommand c = For(MixerCommand::Kind::Volume, slot, voice);
    c.value = v->volume;
    Submit(c);
}

float MixerOutput::Volume(VoiceId voice) const {
    int slot;
    const VoiceState* v = Find(voice, slot);
    // This is the value last set, not the gain the mixer may still be gliding towards it.
    return v ? v->volume : 0.0f;
}

void MixerOutput::SetMuted(VoiceId voice, bool muted) {
    CatchUp();
    int slot;
    VoiceState* v = Find(voice, slot);
    if (!v) return;
    // Kept apart from the volume, so unmuting brings the old volume back.
    v->muted = muted;
    MixerCommand c = For(MixerCommand::Kind::Mute, slot, voice);
    c.flag = muted;
    Submit(c);
}

bool MixerOutput::IsMuted(VoiceId voice) const {
    int slot;
    const VoiceState* v = Find(voice, slot);
    return v && v->muted;
}

void MixerOutput::SetPan(VoiceId voice, float pan) {
    CatchUp();
    int slot;
    VoiceState* v = Find(voice, slot);
    if (!v) return;
    v->pan = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
    MixerCommand c = For(MixerCommand::Kind::Pan, slot, voice);
    c.value = v->pan;
    Submit(c);
}

float MixerOutput::Pan(VoiceId voice) const {
    int slot;
    const VoiceState* v = Find(voice, slot);
    return v ? v->pan : 0.0f;
}

bool MixerOutput::IsPlaying(VoiceId voice) const {
    CatchUp();
    int slot;
    const VoiceState* v = Find(voice, slot);
    // Reaching the clip's end does not clear started; the mixer's ended serial tells. A new Play
    // takes a new serial, so the end of an earlier start no longer counts.
    return v && v->started && !v->paused && _mixer.EndedSerial(slot) != v->serial;
}

double MixerOutput::PlaybackTime(VoiceId voice) const {
    CatchUp();
    int slot;
    const VoiceState* v = Find(voice, slot);
    if (!v || !v->started || _mixer.EndedSerial(slot) == v->serial) return 0;
    std::int64_t frame;
    // Until the mixer has seen this start, the voice is where it was told to begin.
    if (!_mixer.Position(slot, v->serial, frame)) return v->fromSeconds;
    // Frame 22050 reads as 0.5 seconds. During a delay the frame stays at the starting point, and
    // in a loop it falls back at each wrap.
    return static_cast<double>(frame) / kSampleRate;
}

void MixerOutput::SetMasterVolume(float volume) {
    CatchUp();
    _master = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    MixerCommand c = For(MixerCommand::Kind::Master, 0, kNoVoice);
    c.value = _master;
    Submit(c);
}

void MixerOutput::SetBusDecibels(AudioBus bus, float decibels) {
    CatchUp();
    // Values stay within -80 to 20 dB, a gain of at most 10. The lower limit is exactly where
    // DecibelsToGain returns 0, so a non-finite value silences the bus.
    const float db = std::isfinite(decibels) ? std::clamp(decibels, kSilentDecibels, 20.0f) : kSilentDecibels;
    _busDecibels[static_cast<std::size_t>(bus)] = db;
    MixerCommand c = For(MixerCommand::Kind::Bus, 0, kNoVoice);
    c.bus = bus;
    c.value = db;
    Submit(c);
}

}  // namespace platform
