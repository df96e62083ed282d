/*
 * Keeps picture and sound in line with IsOn; Start and OnClick both go through Show, so a restored
 * ball spins and sounds again without a tap.
 */
#include "game/world/items/house_disco_ball.h"

#include "game/services/sound_player.h"
#include "game/world/items/item_looks.h"

namespace game {

void HouseDiscoBall::Awake() {
    SavableObject::Awake();
    if (!skeleton) skeleton = FindPart<engine::SkeletonAnimation>(Object());
}

void HouseDiscoBall::Start() {
    SavableObject::Start();
    Show();
}

int HouseDiscoBall::GetSortingOrder() { return OrderOf(skeleton.Get()); }

void HouseDiscoBall::OnClick() {
    state.IsOn = !state.IsOn;
    Show();
}

void HouseDiscoBall::Show() {
    ISoundPlayer* sounds = Sounds();
    if (state.IsOn) {
        PlayIfKnown(skeleton.Get(), "animation", true);
        if (sounds) sounds->PlaySound(SoundType::DiscoBallSpinning, true);
        return;
    }
    if (engine::SkeletonAnimation* s = skeleton.Get()) {
        // The animation was started as a loop and would not end by itself; the pose is refreshed
        // once its track is empty.
        s->State().ClearTrack(0);
        s->RefreshPose();
    }
    if (sounds) sounds->StopSound(SoundType::DiscoBallSpinning);
}

}  // namespace game
