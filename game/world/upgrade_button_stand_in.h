#pragma once
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/object_ref.h"
#include "game/world/selectable.h"

namespace game {

class DevelopedStage;

// Until the overlay screens land, the upgrade button is a plain box 3.3 above its egg that a tap
// presses, so that an egg can be hatched early in play and in scripts.
class UpgradeButtonStandIn : public engine::Behaviour, public ISelectable {
public:
    explicit UpgradeButtonStandIn(engine::Ref<DevelopedStage> animal) : _animal(std::move(animal)) {}

    int ExecutionOrder() const override;
    void Start() override { Follow(); }
    void Update() override { Follow(); }

    bool CanPickup() override { return false; }
    void OnPickup() override {}
    void OnDrop(ISelectable*) override {}
    void OnClick() override;
    engine::SceneObject& GetTransform() override { return Object(); }
    int GetSortingOrder() override;
    std::string SelectableClassName() const override { return "PanelUpgradeButton"; }

private:
    void Follow();
    engine::Ref<DevelopedStage> _animal;
};

}  // namespace game
