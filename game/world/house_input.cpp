/*
 * Turns the pointer's state into drags, drops and clicks on selectable objects. A press looks for
 * the topmost selectable under the pointer, which is either selected, to follow the pointer in
 * later updates until the release, or clicked at once. The selection is a raw pointer kept beside
 * an object handle, and the handle decides whether the pointer may still be used.
 */
#include "game/world/house_input.h"

#include "engine/loop/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"
#include "game/services/analytics_manager.h"
#include "game/world/execution_order.h"
#include "game/world/game_camera.h"

namespace game {

int HouseInput::ExecutionOrder() const { return kHouseInputOrder; }

void HouseInput::Awake() { GetScene().Services().Set<HouseInput>(engine::MakeRef(this)); }

void HouseInput::OnDestroy() { GetScene().Services().Clear<HouseInput>(this); }

GameCamera* HouseInput::Camera() const { return GetScene().Services().Get<GameCamera>().Get(); }

// The interface pointer cannot tell that its object is gone, but the handle can, so the selection
// is read through here and not from the field.
ISelectable* HouseInput::Selected() const { return _selectedObject ? _selected : nullptr; }

void HouseInput::Select(ISelectable* selectable) {
    _selected = selectable;
    _selectedObject = selectable ? selectable->GetTransform().Handle() : engine::ObjectRef();
}

bool HouseInput::IsPointerOverUI() const { return GetEngine().Input().IsPointerOverUI(); }

core::Vec3 HouseInput::PointerWorld() const {
    const engine::Camera* cam = GetScene().MainCamera();
    return cam ? cam->ScreenToWorld(GetEngine().Input().Position()) : core::Vec3{};
}

void HouseInput::FollowPointer(ISelectable& selected) {
    const engine::Camera* cam = GetScene().MainCamera();
    if (!cam) return;
    engine::SceneObject& obj = selected.GetTransform();
    core::Vec3 p = PointerWorld() + core::Vec3{_offset.x, _offset.y, 0};
    // The object keeps its own depth, so the pointer's depth never enters the drag.
    p.z = obj.WorldPosition().z;
    core::Vec3 v = cam->WorldToViewport(p);
    // Viewport coordinates run from 0 to 1 across the view, so an x of 1.2 becomes 0.93. It is the
    // object's position that is kept in view, not its outline.
    v.x = core::Clamp(v.x, 0.07f, 0.93f);
    v.y = core::Clamp(v.y, 0.01f, 0.93f);
    obj.SetWorldPosition(cam->ViewportToWorld(v));
}

void HouseInput::Update() {
    const engine::PointerInput& input = GetEngine().Input();
    // The release comes before the interface and camera checks, so a drag can end over a panel
    // too. With nothing selected the call returns false and a press in the same frame is still
    // handled below.
    if (input.Released() && DropSelection(true)) return;

    if (ISelectable* selected = Selected()) {
        FollowPointer(*selected);
        return;
    }

    if (!input.Pressed() || IsPointerOverUI()) return;
    if (GameCamera* gc = Camera(); gc && (gc->IsMovingToTarget() || gc->IsPaused() || gc->IsFading())) return;

    ISelectable* hovered = nullptr;
    if (!GetHoveredObject(hovered, nullptr)) return;
    if (hovered->CanPickup()) {
        Select(hovered);
        core::Vec3 p = hovered->GetTransform().WorldPosition();
        core::Vec3 w = PointerWorld();
        // Keeps the grabbed point under the finger: an object at x 5 pressed at x 4.8 gives 0.2,
        // and a pointer at 7 then puts it at 7.2.
        _offset = {p.x - w.x, p.y - w.y};
        hovered->OnPickup();
        // Pressed and released within one frame: a drag that ends where it began, so that nothing
        // stays selected with no finger down.
        if (input.Released()) DropSelection(true);
    } else {
        if (AnalyticsManager* analytics = AnalyticsManager::Instance(GetScene())) analytics->LogItemUsed(hovered);
        hovered->OnClick();
    }
}

bool HouseInput::GetHoveredObject(ISelectable*& hovered, ISelectable* ignore) const {
    hovered = nullptr;
    core::Vec3 w = PointerWorld();
    int best = 0;
    for (engine::Collider2D* c : engine::PhysicsWorld::Of(GetScene()).OverlapPointAll({w.x, w.y})) {
        ISelectable* candidate = c->Object().GetComponentInParent<ISelectable>();
        if (!candidate || candidate == ignore) continue;
        int order = candidate->GetSortingOrder();
        // The first candidate wins whatever its order, because orders can be negative and the
        // starting 0 means nothing. On a tie the earlier hit stays.
        if (!hovered || order > best) {
            hovered = candidate;
            best = order;
        }
    }
    return hovered != nullptr;
}

bool HouseInput::DropSelection(bool passHoveredObject) {
    ISelectable* selected = Selected();
    if (!selected) {
        Select(nullptr);
        return false;
    }
    ISelectable* hovered = nullptr;
    if (passHoveredObject) GetHoveredObject(hovered, selected);
    // The dragged object is skipped in the search above, as it lies under the pointer itself. The
    // selection is cleared before OnDrop, so code called from there finds no drag in progress.
    Select(nullptr);
    selected->OnDrop(hovered);
    return true;
}

}  // namespace game
