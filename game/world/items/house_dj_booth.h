#pragma once
#include "engine/render/renderer.h"
#include "game/world/animal_interaction_object.h"
#include "game/world/selectable.h"

namespace game {

class HouseDancingFloor;

// The DJ booth: a bored animal plays music here, over the house music, and the floor lights up.
class HouseDjBooth : public AnimalInteractionObject, public ISelectable {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<HouseDancingFloor> dancingFloor;

    void Awake() override;
    // The floor takes the booth's state.
    void Start() override;

    bool CanPickup() override { return false; }
    void OnPickup() override {}
    void OnDrop(ISelectable*) override {}
    void OnClick() override {}
    engine::SceneObject& GetTransform() override { return Object(); }
    int GetSortingOrder() override;
    std::string SelectableClassName() const override { return "HouseDjBooth"; }

protected:
    void OnAnimalSet(DevelopedStage* animal) override;
};

}  // namespace game
