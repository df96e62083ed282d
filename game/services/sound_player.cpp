/*
 * Turns sound requests into lines of text and plays no audio. The set of playing loops is the
 * state the methods share: starting a loop adds to it, stopping removes from it, and the mute,
 * volume and time calls look there first. One-shot sounds are logged but never enter it.
 */
#include "game/services/sound_player.h"

#include <cstdio>

namespace game {
namespace {

// The %g format drops trailing zeros, so 2.0f gives "2" and 0.5f gives "0.5".
std::string Seconds(float s) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(s));
    return text;
}

}  // namespace

void RecordingSoundPlayer::PlaySound(SoundType sound, bool loop, float delay, core::Vec3) {
    // The insert runs only for loops; when it finds the loop already playing, the call ends before
    // the volume is put back to 1.
    if (loop && !loops.insert(sound).second) return;
    std::string call = loop ? "loop " : "play ";
    call += SoundTypeName(sound);
    if (delay > 0) {
        call += " after ";
        call += Seconds(delay);
    }
    volumes[sound] = 1;
    calls.push_back(std::move(call));
}

void RecordingSoundPlayer::PlaySoundFrom(SoundType sound, float startTime) {
    if (!loops.insert(sound).second) return;
    std::string call = "loop ";
    call += SoundTypeName(sound);
    call += " from ";
    call += Seconds(startTime);
    volumes[sound] = 1;
    calls.push_back(std::move(call));
}

void RecordingSoundPlayer::StopSound(SoundType sound) {
    loops.erase(sound);
    // Without this, a loop muted and then stopped would still be in the muted set when started
    // again.
    muted.erase(sound);
    calls.push_back(std::string("stop ") + SoundTypeName(sound));
}

std::optional<float> RecordingSoundPlayer::PlaybackTime(SoundType sound) const {
    if (!IsLooping(sound)) return std::nullopt;
    auto it = playbackTimes.find(sound);
    return it == playbackTimes.end() ? 0.0f : it->second;
}

void RecordingSoundPlayer::SetSoundMuted(SoundType sound, bool mute) {
    if (!IsLooping(sound)) return;
    if (mute)
        muted.insert(sound);
    else
        muted.erase(sound);
    std::string call = "mute ";
    call += SoundTypeName(sound);
    call += mute ? " 1" : " 0";
    calls.push_back(std::move(call));
}

void RecordingSoundPlayer::SetSoundVolume(SoundType sound, float volume) {
    if (IsLooping(sound)) volumes[sound] = volume;
}

void RecordingSoundPlayer::MuteHouseSounds(bool mute) {
    houseMuted = mute;
    calls.push_back(mute ? "mute 1" : "mute 0");
}

void RecordingSoundPlayer::VibratePop() { calls.push_back("vibrate pop"); }

}  // namespace game
