/*
 * Links three things to the booth's occupant: IsOn, the music and the dancing floor. OnAnimalSet
 * drives them during play, and Start passes IsOn on to the floor.
 */
#include "game/world/items/house_dj_booth.h"

#include "game/services/sound_player.h"
#include "game/world/developed_stage.h"
#include "game/world/items/house_dancing_floor.h"
#include "game/world/items/item_looks.h"

namespace game {

void HouseDjBooth::Awake() {
    SavableObject::Awake();
    if (!spriteRenderer) spriteRenderer = FindPart<engine::SpriteRenderer>(Object());
}

void HouseDjBooth::Start() {
    AnimalInteractionObject::Start();
    // Not an initialization, so a floor already in this state is left as it is.
    if (HouseDancingFloor* floor = dancingFloor.Get()) floor->SetState(state.IsOn, false);
}

int HouseDjBooth::GetSortingOrder() { return OrderOf(spriteRenderer.Get()) - 2; }

void HouseDjBooth::OnAnimalSet(DevelopedStage* animal) {
    ISoundPlayer* sounds = Sounds();
    HouseDancingFloor* floor = dancingFloor.Get();
    if (animal) {
        state.IsOn = true;
        // The music first, so that the floor's own loop starts in step with it.
        if (animal->state.CurrentNeed == Need::Bored && sounds) {
            sounds->PlaySound(SoundType::DjBoothLoop, true);
            sounds->SetSoundMuted(SoundType::HouseGameplayMusicLoop, true);
        }
        if (floor) floor->SetState(true, false);
        return;
    }
    // Done whatever the animal's need was, so the house music does not stay muted by the booth
    // after the animal leaves.
    if (sounds) {
        sounds->StopSound(SoundType::DjBoothLoop);
        sounds->SetSoundMuted(SoundType::HouseGameplayMusicLoop, false);
    }
    state.IsOn = false;
    if (floor) floor->SetState(false, false);
}

}  // namespace game
