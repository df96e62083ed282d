#pragma once
#include "engine/physics/collider2d.h"
#include "engine/render/renderer.h"
#include "game/world/savable_object.h"
#include "game/world/selectable.h"

namespace game {

// A fruit on a plant. Picked with a tap (State 1, regrowing), it flies to the food counter and
// its food is ready to eat at once; it grows back after _regrowTime seconds of play (DeltaTime
// counts them, and is saved).
class HouseFruit : public SavableObject, public ISelectable {
public:
    static constexpr float _regrowTime = 180;
    static constexpr float kFlightSeconds = 1;
    static constexpr float kPopSeconds = 0.2f;

    FoodType foodType = FoodType::Apple;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::Collider2D> hitArea;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool CanPickup() override { return false; }
    void OnPickup() override {}
    void OnDrop(ISelectable*) override {}
    void OnClick() override;
    engine::SceneObject& GetTransform() override { return Object(); }
    int GetSortingOrder() override;
    std::string SelectableClassName() const override { return "HouseFruit"; }

    bool IsRipe() const { return state.State == 0; }
    // The picture on its way to the food counter, or null.
    engine::SceneObject* FlyingCopy() const { return _copy.Get(); }

private:
    // Only the picture and the hit area: the fruit's own step keeps counting the regrowth.
    void ShowFruit(bool visible);
    void Arrived();
    core::Vec3 CounterPoint() const;

    engine::ObjectRef _copy;
};

}  // namespace game
