#pragma once
#include "engine/render/renderer.h"
#include "game/world/animal_interaction_object.h"
#include "game/world/selectable.h"

namespace game {

// A seat with no reaction of its own: the animal just plays its animations here.
class HouseChair : public AnimalInteractionObject, public ISelectable {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    void Awake() override;

    bool CanPickup() override { return false; }
    void OnPickup() override {}
    void OnDrop(ISelectable*) override {}
    void OnClick() override {}
    engine::SceneObject& GetTransform() override { return Object(); }
    int GetSortingOrder() override;
    std::string SelectableClassName() const override { return "HouseChair"; }
};

}  // namespace game
