/*
 * Couples the stall door to its occupant and to taps. SetDoor is the one place that changes
 * IsOpened, with animation and sound, and the sitting loop runs from PlayAnimalAnimation until
 * OnAnimalSet receives null.
 */
#include "game/world/items/house_toilet.h"

#include "game/services/sound_player.h"
#include "game/world/items/item_looks.h"

namespace game {

void HouseToilet::Awake() {
    SavableObject::Awake();
    if (!skeleton) skeleton = FindPart<engine::SkeletonAnimation>(Object());
}

void HouseToilet::Start() {
    AnimalInteractionObject::Start();
    // Bypasses SetDoor so that loading makes no door sound.
    PlayIfKnown(skeleton.Get(), state.IsOpened ? "Open" : "Close", false);
}

int HouseToilet::GetSortingOrder() { return OrderOf(skeleton.Get()); }

void HouseToilet::SetDoor(bool opened) {
    state.IsOpened = opened;
    PlayIfKnown(skeleton.Get(), opened ? "Open" : "Close", false);
    PlayStateSound(opened ? SoundType::ToiletStallDoorsOpen : SoundType::ToiletStallDoorsClose);
}

void HouseToilet::OnClick() {
    if (CurrentAnimal()) return;
    SetDoor(!state.IsOpened);
}

void HouseToilet::PlayAnimalAnimation() {
    AnimalInteractionObject::PlayAnimalAnimation();
    if (ISoundPlayer* s = Sounds()) s->PlaySound(soundType, true, 0.1f);
}

void HouseToilet::OnAnimalSet(DevelopedStage* animal) {
    if (animal) {
        // A door already opened by a tap stays as it is, with no second sound.
        if (!state.IsOpened) SetDoor(true);
        return;
    }
    if (state.IsOpened) SetDoor(false);
    if (ISoundPlayer* s = Sounds()) s->StopSound(soundType);
}

}  // namespace game
