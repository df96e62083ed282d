#pragma once
#include "engine/render/renderer.h"
#include "game/world/animal_interaction_object.h"
#include "game/world/selectable.h"

namespace game {

// The bar: the bartender shakes a drink while an animal sits at it.
class HouseBar : public AnimalInteractionObject, public ISelectable {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    void Awake() override;

    bool CanPickup() override { return false; }
    void OnPickup() override {}
    void OnDrop(ISelectable*) override {}
    void OnClick() override {}
    engine::SceneObject& GetTransform() override { return Object(); }
    int GetSortingOrder() override;
    std::string SelectableClassName() const override { return "HouseBar"; }

protected:
    void OnAnimalSet(DevelopedStage* animal) override;
};

}  // namespace game
