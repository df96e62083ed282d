/*
 * Moves a draggable item towards one point, state.TargetPos, and keeps its draw order and ground
 * shadow in step with it. Awake sets that point to the authored position and records the shadow's
 * authored look; Start then places the item there and fetches the room data. OnDrop chooses a new
 * point, and Update travels to it, pausing while HouseInput has the item selected but still
 * refreshing the shadow.
 */
#include "game/world/items/movable_interaction_object.h"

#include <cmath>

#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "game/services/sound_player.h"
#include "game/world/house.h"
#include "game/world/house_input.h"
#include "game/world/items/item_looks.h"
#include "game/world/room_floor.h"

namespace game {

void MovableInteractionObject::Awake() {
    SavableObject::Awake();
    if (!spriteRenderer) spriteRenderer = FindPart<engine::SpriteRenderer>(Object());
    if (engine::SpriteRenderer* shadow = Shadow.Get()) {
        engine::SceneObject& s = shadow->Object();
        _shadowOffset = s.WorldPosition() - Object().WorldPosition();
        s.SetWorldPosition(Object().WorldPosition() + _shadowOffset);
        core::Vec3 scale = Object().LocalScale();
        s.SetLocalScale({s.LocalScale().x * scale.x, s.LocalScale().y * scale.y, 1});
        _shadowColor = shadow->color;
        _shadowScale = s.LocalScale();
    }
    // A default for Start, which moves the item to TargetPos: with nothing restored, it stays
    // where it was authored.
    state.TargetPos = Object().WorldPosition();
}

void MovableInteractionObject::Start() {
    SavableObject::Start();
    // Restored where it was left, not flown there.
    Object().SetWorldPosition(state.TargetPos);
    if (House* house = GetHouse()) _roomData = house->GetRoomData(room);
    ApplyDrawOrder();
}

int MovableInteractionObject::DrawOrder() const {
    float offset = 0;
    // The item itself is excluded because its local height would be added to its own world height.
    if (const engine::SceneObject* o = offsetTransform.Get(); o && o != &Object()) offset = o->LocalPosition().y;
    return -static_cast<int>(std::nearbyint((Object().WorldPosition().y + offset) * 100.0f));
}

void MovableInteractionObject::ApplyDrawOrder() {
    if (engine::SpriteRenderer* s = spriteRenderer.Get()) s->sortingOrder = DrawOrder();
}

int MovableInteractionObject::GetSortingOrder() { return OrderOf(spriteRenderer.Get()); }

bool MovableInteractionObject::IsDragged() const {
    HouseInput* input = GetScene().Services().Get<HouseInput>().Get();
    return input && input->Selected() == static_cast<const ISelectable*>(this);
}

void MovableInteractionObject::Update() {
    if (!IsDragged()) {
        core::Vec3 p = Object().WorldPosition();
        // No fall speed in the content: it lands at once rather than hanging in the air.
        if (FallSpeed <= 0) {
            Object().SetWorldPosition(state.TargetPos);
        } else {
            core::Vec3 to = state.TargetPos - p;
            float step = FallSpeed * GetEngine().GetClock().DeltaTime();
            float distance = to.Length();
            // Snapping once the rest fits in one step prevents overshoot and a division by zero.
            // At speed 40 and a 0.02 s frame the step is 0.8, so 2 units take moves of 0.8, 0.8
            // and 0.4.
            Object().SetWorldPosition(distance <= step || distance <= 0 ? state.TargetPos : p + to * (step / distance));
        }
    }
    UpdateShadow();
    if (LiveSorting) ApplyDrawOrder();
}

void MovableInteractionObject::UpdateShadow() {
    engine::SpriteRenderer* shadow = Shadow.Get();
    if (!shadow || !_roomData) return;
    const core::Vec3 from = Object().WorldPosition() + _shadowOffset;
    const core::Vec3 ground = GetClosestGroundPoint(from, *_roomData);
    shadow->Object().SetWorldPosition(ground);
    // Lifted 5 units of 10, t is 0.5: the shadow has half its alpha and twice its size.
    const float t = (from - ground).Length() / _shadowMaxDistance;
    core::Color c = _shadowColor;
    c.a = _shadowColor.a * (1 - core::Clamp01(t));
    shadow->color = c;
    // At a lift of the whole distance and beyond the shadow is gone; its size stays finite.
    shadow->Object().SetLocalScale(t < 1 ? _shadowScale * (1 / (1 - t)) : _shadowScale);
}

void MovableInteractionObject::OnDrop(ISelectable*) {
    const core::Vec3 p = Object().WorldPosition();
    ISoundPlayer* sounds = Sounds();
    if (_roomData && !IsPointOnGround(p, *_roomData)) {
        state.TargetPos = GetClosestGroundPoint(p, *_roomData);
        const float distance = (state.TargetPos - p).Length();
        // Matches the time Update needs for the fall, so the sound comes at landing: 8 units at
        // speed 40 give 0.2 s.
        const float delay = FallSpeed > 0 ? distance / FallSpeed : 0;
        if (sounds) sounds->PlaySound(LandingSound, false, delay, state.TargetPos);
        return;
    }
    // Without room data this is also the path taken, and the item stays at the height where it was
    // released.
    state.TargetPos = p;
    if (sounds) sounds->PlaySound(LandingSound, false, 0, p);
}

}  // namespace game
