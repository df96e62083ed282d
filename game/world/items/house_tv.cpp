/*
 * Keeps screen and sound in line with IsOn. Show sets up or ends the sound loop, and Update alone
 * fades it, without touching IsOn, so a set gone silent still shows its picture.
 */
#include "game/world/items/house_tv.h"

#include <algorithm>

#include "engine/loop/engine.h"
#include "game/services/sound_player.h"
#include "game/world/items/item_looks.h"

namespace game {

void HouseTv::Awake() {
    SavableObject::Awake();
    if (!skeleton) skeleton = FindPart<engine::SkeletonAnimation>(Object());
}

void HouseTv::Start() {
    SavableObject::Start();
    PlayIfKnown(skeleton.Get(), "animation", true);
    // A set that was left off has nothing to switch on, so nothing to sound.
    Show(state.IsOn);
}

int HouseTv::GetSortingOrder() { return OrderOf(skeleton.Get()); }

void HouseTv::OnClick() {
    state.IsOn = !state.IsOn;
    Show(true);
}

void HouseTv::Show(bool click) {
    ShowPart(screen.Get(), state.IsOn);
    if (click) PlayStateSound(SoundType::TvOnOff);
    ISoundPlayer* sounds = Sounds();
    if (state.IsOn) {
        _loopPlaying = true;
        // Each switch-on gets the full time at full volume again.
        _loopTime = 0;
        _volume = 1;
        if (sounds) {
            sounds->PlaySound(SoundType::TvShowLoop, true);
            // The last fade may have left this sound at volume 0.
            sounds->SetSoundVolume(SoundType::TvShowLoop, 1);
        }
    } else {
        _loopPlaying = false;
        if (sounds) sounds->StopSound(SoundType::TvShowLoop);
    }
}

void HouseTv::Update() {
    if (!_loopPlaying) return;
    const float dt = GetEngine().GetClock().DeltaTime();
    _loopTime += dt;
    if (_loopTime <= _maxSoundLoopTime) return;
    // After 6 s the volume drops by the elapsed time: 0.5 s later it is about 0.5, and near 7 s it
    // reaches 0.
    _volume = std::max(0.0f, _volume - dt);
    ISoundPlayer* sounds = Sounds();
    if (sounds) sounds->SetSoundVolume(SoundType::TvShowLoop, _volume);
    if (_volume > 0) return;
    _loopPlaying = false;
    if (sounds) sounds->StopSound(SoundType::TvShowLoop);
}

}  // namespace game
