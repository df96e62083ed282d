/*
 * Awake measures the item, shrinks it to nothing and asks the house for an effect; each Update
 * then eases the scale to 1.4 times the size, next back to the size itself, and disabling the
 * behaviour marks the end.
 */
#include "game/screens/unlock_item_animation.h"

#include <algorithm>

#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "game/world/house.h"
#include "game/world/overlays/overlay_placement.h"

namespace game {
namespace {

constexpr float kOvershoot = 1.4f;
constexpr float kCloseEnough = 0.25f;
constexpr int kParticleSortingOrder = 1000;

}  // namespace

void UnlockItemItemAnimation::Awake() {
    engine::SceneObject& item = Object();
    // Read before the scale is zeroed, since both targets are multiples of it.
    _size = item.LocalScale();
    item.SetLocalScale({0, 0, 0});
    if (House* house = GetScene().Services().Get<House>().Get())
        _particle = house->CreateEffect("buyItemParticle", item.WorldPosition(), kParticleSortingOrder,
                                        house->uiParticlesParent.Get());
}

void UnlockItemItemAnimation::Update() {
    engine::SceneObject& item = Object();
    if (engine::SceneObject* particle = _particle.Get()) PlaceOverWorld(*particle, item.WorldPosition());
    // A delta of 0.02 closes 6% of the gap; the clamp keeps a long frame from passing the target.
    const float t = std::clamp(3 * GetEngine().GetClock().DeltaTime(), 0.0f, 1.0f);
    const core::Vec3 target = isIncreasing ? _size * kOvershoot : _size;
    item.SetLocalScale(core::Lerp(item.LocalScale(), target, t));
    // Easing by a share of the gap may never arrive, so a near miss ends the phase and line-up
    // with the exact size comes last.
    if ((item.LocalScale() - target).Length() >= kCloseEnough) return;
    if (isIncreasing) {
        isIncreasing = false;
        return;
    }
    item.SetLocalScale(_size);
    SetEnabled(false);
}

}  // namespace game
