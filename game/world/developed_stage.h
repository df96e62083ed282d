#pragma once
#include <vector>

#include "core/ticks.h"
#include "engine/render/renderer.h"
#include "game/world/developed_stage_state.h"
#include "game/world/growing_animal.h"
#include "game/world/room_data.h"
#include "game/world/selectable.h"
#include "game/world/world_types.h"

namespace game {

class AnimalInteractionObject;

// The creature that lives in the house: an egg in a nest, then a walking baby, then an adult.
class DevelopedStage : public GrowStage, public ISelectable {
public:
    using Stage = game::Stage;
    using Need = game::Need;
    using MovementPattern = game::MovementPattern;

    DevelopedStageState state;
    engine::Ref<AnimalInteractionObject> CurrentInteractionObject;

    // The three looks of the creature; exactly one is visible.
    engine::Ref<engine::SpriteRenderer> eggSkeletonAnimation, earlyHatchedAnimation, adultSkeletonAnimation;

    int ExecutionOrder() const override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ISelectable.
    bool CanPickup() override;
    void OnPickup() override;
    void OnDrop(ISelectable* hovered) override;
    void OnClick() override;
    engine::SceneObject& GetTransform() override { return Object(); }
    int GetSortingOrder() override;
    std::string SelectableClassName() const override { return "DevelopedStage"; }

    bool EggTimerExpired() const;
    void UpdateVisualStage();
    void SetSortingOrder(int order);
    // Where the animal walks to; saved as its position.
    core::Vec3 TargetPos() const { return _targetPos; }
    void SetTargetPos(core::Vec3 p) { _targetPos = p; }
    const RoomData* Room() const { return _roomData; }

private:
    GrowingAnimal* Animal() const { return GrowAnimal.Get(); }
    void UpdateDrawOrder();

    core::Vec3 _targetPos;
    float _dropSpeed = 40;
    std::vector<Need> _availableNeeds;
    const RoomData* _roomData = nullptr;
    std::vector<engine::ObjectRef> _overlays;
};

}  // namespace game
