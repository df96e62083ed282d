/*
 * Takes a fruit through picking, flight and regrowth. OnClick marks it picked and sends a copy of
 * its picture to CounterPoint; Arrived, called when the flight ends, records the food and removes
 * the copy. Meanwhile the hidden fruit counts time in Update until it is ripe again.
 */
#include "game/world/items/house_fruit.h"

#include "engine/loop/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tree.h"
#include "game/services/sound_player.h"
#include "game/world/house.h"
#include "game/world/items/item_looks.h"
#include "game/world/overlays/panel_food.h"

namespace game {
namespace {
constexpr int kCopyLayer = 50;  // in front of the whole house
}

void HouseFruit::Awake() {
    SavableObject::Awake();
    if (!spriteRenderer) spriteRenderer = FindPart<engine::SpriteRenderer>(Object());
    if (!hitArea) hitArea = FindPart<engine::Collider2D>(Object());
}

void HouseFruit::Start() {
    SavableObject::Start();
    // A fruit saved while regrowing starts hidden; Update goes on from the saved DeltaTime.
    if (!IsRipe()) ShowFruit(false);
}

int HouseFruit::GetSortingOrder() { return OrderOf(spriteRenderer.Get()); }

void HouseFruit::ShowFruit(bool visible) {
    ShowPart(spriteRenderer.Get(), visible);
    // Without this the hit area would stay active where nothing is seen.
    if (engine::Collider2D* c = hitArea.Get()) c->SetEnabled(visible);
}

// Until the food panel has a collect target, the fruit flies to the top left of the view, where
// the panel's button will be.
core::Vec3 HouseFruit::CounterPoint() const {
    const engine::Camera* cam = GetScene().MainCamera();
    // No camera to measure with: the copy flies to where the fruit already is.
    if (!cam) return Object().WorldPosition();
    // The food panel's basket, where the foods are.
    const PanelFood* panel = GetScene().Services().Get<PanelFood>().Get();
    // Any missing link, be it panel, target, placement or canvas, falls through to the viewport
    // point below.
    if (const engine::SceneObject* target = panel ? panel->collectFoodTarget.Get() : nullptr)
        if (auto placement = engine::PlacementOf(*target))
            if (const engine::Canvas* canvas = engine::RootCanvasOf(*target)) {
                // The centre of the rectangle is the goal: x 100 with width 40 gives 120.
                const engine::Rect r = placement->rect;
                return engine::CanvasToWorld(*cam, *canvas, {r.x + r.width / 2, r.y + r.height / 2});
            }
    core::Vec3 p = cam->ViewportToWorld({0.1f, 0.9f, 0});
    p.z = 0;
    return p;
}

void HouseFruit::OnClick() {
    if (!IsRipe()) return;
    state.State = 1;
    state.DeltaTime = 0;
    const core::Vec3 at = Object().WorldPosition();

    if (engine::SpriteRenderer* picture = spriteRenderer.Get()) {
        engine::SceneObject& copy = GetScene().CreateObject("FruitCopy");
        copy.SetWorldPosition(picture->Object().WorldPosition());
        auto& look = copy.AddComponent<engine::SpriteRenderer>(picture->image, picture->size);
        look.offset = picture->offset;
        look.sortingLayer = kCopyLayer;
        _copy = copy.Handle();
        engine::TweenRunner& tweens = GetEngine().Tweens();
        tweens.PunchScale(copy, {0.2f, 0.2f, 0}, kPopSeconds, 10);
        // The tween runs on the copy, not on the fruit, so its callback tests that the fruit still
        // exists before touching this.
        engine::ObjectRef self = Object().Handle();
        // Waits for the pop: 0.2 s, then 1 s of flight, so Arrived runs about 1.2 s after the tap.
        tweens.Move(copy, CounterPoint(), kFlightSeconds, engine::MoveSpace::World)
            .SetDelay(kPopSeconds)
            .OnComplete([this, self] {
                if (self) Arrived();
            });
    }

    if (House* house = GetHouse()) house->CreateEffect("fruitCollectParticle", at, GetSortingOrder() + 1);

    ShowFruit(false);
    if (ISoundPlayer* s = Sounds()) s->PlaySound(SoundType::FoodPickedFromTree);
}

void HouseFruit::Arrived() {
    if (House* house = GetHouse())
        house->Foods[static_cast<std::size_t>(ToInt(foodType))] = GetEngine().GetClock().UtcNow();
    if (ISoundPlayer* s = Sounds()) s->PlaySound(SoundType::PickedFoodGetsIntoFoodCounter);
    if (engine::SceneObject* copy = _copy.Get()) GetScene().Destroy(*copy);
    _copy = {};
}

void HouseFruit::Update() {
    if (IsRipe()) return;
    state.DeltaTime += GetEngine().GetClock().DeltaTime();
    if (state.DeltaTime <= _regrowTime) return;
    state.State = 0;
    ShowFruit(true);
    engine::SceneObject& fruit = spriteRenderer ? spriteRenderer->Object() : Object();
    engine::TweenRunner& tweens = GetEngine().Tweens();
    // A tween still running on the picture would fight the growth below.
    tweens.KillTweensOf(fruit);
    fruit.SetLocalScale({0, 0, 1});
    // Overshoots to 1.2 in 0.3 s and settles at 1 in 0.25 s, 0.55 s in all.
    tweens.Sequence().Append(tweens.Scale(fruit, {1.2f, 1.2f, 1}, 0.3f)).Append(tweens.Scale(fruit, {1, 1, 1}, 0.25f));
}

void HouseFruit::OnDestroy() {
    if (engine::SceneObject* copy = _copy.Get()) {
        // Stopped first, so that no tween is left moving a destroyed object.
        GetEngine().Tweens().KillTweensOf(*copy);
        GetScene().Destroy(*copy);
    }
    GetEngine().Tweens().KillTweensOf(Object());
}

}  // namespace game
