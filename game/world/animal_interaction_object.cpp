#include "game/world/animal_interaction_object.h"

#include "engine/scene/scene_object.h"
#include "game/world/developed_stage.h"

namespace game {

void AnimalInteractionObject::Start() {
    SavableObject::Start();
    state.IsReady = true;
}

void AnimalInteractionObject::SetAnimal(DevelopedStage* animal) {
    if (DevelopedStage* previous = _currentAnimal.Get()) previous->CurrentInteractionObject.Reset();
    _currentAnimal = engine::MakeRef(animal);
    if (animal) {
        animal->CurrentInteractionObject = engine::MakeRef(this);
        animal->SetSortingOrder(animalSortingOrder);
    }
    OnAnimalSet(animal);
}

}  // namespace game
