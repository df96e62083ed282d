/*
 * Answers a change of occupant: a new animal sets off the one-shot couch animation, and a sleepy
 * one also the two sleep sounds.
 */
#include "game/world/items/house_couch.h"

#include "game/services/sound_player.h"
#include "game/world/developed_stage.h"
#include "game/world/items/item_looks.h"

namespace game {

void HouseCouch::Awake() {
    SavableObject::Awake();
    if (!skeleton) skeleton = FindPart<engine::SkeletonAnimation>(Object());
}

int HouseCouch::GetSortingOrder() { return OrderOf(skeleton.Get()); }

void HouseCouch::OnAnimalSet(DevelopedStage* animal) {
    ISoundPlayer* sounds = Sounds();
    if (!animal) {
        // Sent even when the last animal was not sleepy and the sound never started.
        if (sounds) sounds->StopSound(soundType);
        return;
    }
    PlayIfKnown(skeleton.Get(), "animation", false);
    if (animal->state.CurrentNeed == Need::Sleepy && sounds) {
        sounds->PlaySound(SoundType::PutCreatureToSleep, false, 0, animal->Object().WorldPosition());
        sounds->PlaySound(soundType, false, 0.1f);
    }
}

}  // namespace game
