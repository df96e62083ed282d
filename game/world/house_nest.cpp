/*
 * Links a nest and its animal from both sides, so that each leads to the other, and places the
 * animal on the nest when they are linked.
 */
#include "game/world/house_nest.h"

#include "engine/scene/scene_object.h"
#include "game/world/growing_animal.h"

namespace game {

void HouseNest::SetAnimal(GrowingAnimal* animal) {
    if (animal) {
        _animal = engine::MakeRef(animal);
        animal->Object().SetWorldPosition(Object().WorldPosition());
        animal->HouseNest = engine::MakeRef(this);
        return;
    }
    if (GrowingAnimal* held = _animal.Get()) held->HouseNest.Reset();
    _animal.Reset();
}

GrowingAnimal* HouseNest::Animal() const { return _animal.Get(); }

}  // namespace game
