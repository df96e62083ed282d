#pragma once
#include "game/world/animal_interaction_object.h"
#include "game/world/selectable.h"

namespace game {

// An item an animal is dropped onto and sits at (couch, bar, bathtub, chair, DJ booth, toilet): the
// house can point at it, but it is never picked up itself and a tap does nothing unless the kind
// says otherwise.
class SeatItem : public AnimalInteractionObject, public ISelectable {
public:
    bool CanPickup() override { return false; }
    void OnPickup() override {}
    void OnDrop(ISelectable*) override {}
    void OnClick() override {}
    engine::SceneObject& GetTransform() override { return Object(); }
    int GetSortingOrder() override { return 0; }
};

}  // namespace game
