/*
 * Loops the shaking sound and sets IsOn when OnAnimalSet receives an animal; null undoes both.
 */
#include "game/world/items/house_bar.h"

#include "game/services/sound_player.h"
#include "game/world/items/item_looks.h"

namespace game {

void HouseBar::Awake() {
    SavableObject::Awake();
    if (!spriteRenderer) spriteRenderer = FindPart<engine::SpriteRenderer>(Object());
}

// Two below the sprite's own order: a sprite at 10 makes the bar report 8.
int HouseBar::GetSortingOrder() { return OrderOf(spriteRenderer.Get()) - 2; }

void HouseBar::OnAnimalSet(DevelopedStage* animal) {
    ISoundPlayer* sounds = Sounds();
    if (animal) {
        if (sounds) sounds->PlaySound(SoundType::BartenderShakeDrink, true);
        state.IsOn = true;
    } else {
        if (sounds) sounds->StopSound(SoundType::BartenderShakeDrink);
        state.IsOn = false;
    }
}

}  // namespace game
