/*
 * Steps through a small cycle of states kept as a number in State; the animation name and the
 * sound both follow from the state reached.
 */
#include "game/world/items/house_oven.h"

#include "game/services/sound_player.h"
#include "game/world/items/item_looks.h"

namespace game {

const char* HouseOven::AnimationName(OvenState s) {
    switch (s) {
        case OvenState::Off:
            return "Off";
        case OvenState::On:
            return "On";
        case OvenState::Open:
            return "Open";
        case OvenState::Close:
            return "Close";
    }
    // Reached only by a value that is none of the four enumerators.
    return "Off";
}

void HouseOven::Awake() {
    SavableObject::Awake();
    if (!skeleton) skeleton = FindPart<engine::SkeletonAnimation>(Object());
}

// A saved number outside the four states shows as off.
HouseOven::OvenState HouseOven::Current() const { return EnumOrZero<OvenState, 4>(state.State); }

void HouseOven::Start() {
    SavableObject::Start();
    PlayIfKnown(skeleton.Get(), AnimationName(Current()), false);
}

int HouseOven::GetSortingOrder() { return OrderOf(skeleton.Get()); }

void HouseOven::OnClick() {
    // Close goes back to On; the other states add one, so Off 0 gives 1, On gives 2 and Open gives
    // 3. A saved 7 reads as Off and so also gives On.
    const OvenState next = Current() == OvenState::Close ? OvenState::On : static_cast<OvenState>(ToInt(Current()) + 1);
    state.State = ToInt(next);
    PlayIfKnown(skeleton.Get(), AnimationName(next), false);
    SoundType sound = next == OvenState::Open    ? SoundType::OpenOven
                      : next == OvenState::Close ? SoundType::CloseOven
                                                 : SoundType::OvenTurnOnOff;
    if (ISoundPlayer* s = Sounds()) s->PlaySound(sound);
}

}  // namespace game
