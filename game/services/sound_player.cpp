#include "game/services/sound_player.h"

namespace game {

void RecordingSoundPlayer::PlaySound(SoundType sound, bool loop, float, core::Vec3) {
    calls.push_back(std::string(loop ? "loop " : "play ") + SoundTypeName(sound));
}

void RecordingSoundPlayer::StopSound(SoundType sound) { calls.push_back(std::string("stop ") + SoundTypeName(sound)); }

void RecordingSoundPlayer::MuteHouseSounds(bool muted) {
    houseMuted = muted;
    calls.push_back(muted ? "mute 1" : "mute 0");
}

void RecordingSoundPlayer::VibratePop() { calls.push_back("vibrate pop"); }

}  // namespace game
