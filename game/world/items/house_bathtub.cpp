/*
 * Runs the tub from two sides: Update decides afresh whether the particles show, while the shower
 * sound starts with the animal's animation and stops once OnAnimalSet receives null.
 */
#include "game/world/items/house_bathtub.h"

#include "game/services/sound_player.h"
#include "game/world/developed_stage.h"
#include "game/world/items/item_looks.h"

namespace game {

void HouseBathtub::Awake() {
    SavableObject::Awake();
    if (!particles) particles = FindPart<engine::ParticleEffect>(Object());
}

void HouseBathtub::Update() {
    AnimalInteractionObject::Update();
    DevelopedStage* animal = CurrentAnimal();
    // Checked at each update, so the bubbles vanish when the need changes even if the animal
    // stays.
    if (engine::ParticleEffect* p = particles.Get()) p->visible = animal && animal->state.CurrentNeed == needType;
}

void HouseBathtub::PlayAnimalAnimation() {
    AnimalInteractionObject::PlayAnimalAnimation();
    if (ISoundPlayer* s = Sounds()) s->PlaySound(showerSoundType, true, 0.1f);
}

void HouseBathtub::OnAnimalSet(DevelopedStage* animal) {
    if (animal) {
        if (playDroppedInWaterSound) PlayStateSound(SoundType::CreatureDroppedInBathtub);
    } else if (ISoundPlayer* s = Sounds()) {
        s->StopSound(showerSoundType);
    }
}

}  // namespace game
