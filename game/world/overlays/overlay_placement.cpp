#include "game/world/overlays/overlay_placement.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tree.h"

namespace game {

namespace {

// A view pinned by its top-left anchor in a layer that covers its canvas: its anchored position is
// the canvas point itself. The house's overlay layers are such layers, and finding the general
// placement twice for each of many overlays every frame was most of a busy house's frame.
bool InFullLayer(const engine::SceneObject& view, const engine::RectTransform& rect, const engine::Canvas& canvas) {
    const engine::SceneObject* layer = view.Parent();
    if (!layer || layer->Parent() != &canvas.Object() || rect.anchorMin != core::Vec2{} ||
        rect.anchorMax != core::Vec2{})
        return false;
    const auto* l = layer->GetComponent<engine::RectTransform>();
    return l && l->anchorMin == core::Vec2{} && l->anchorMax == core::Vec2{1, 1} && l->sizeDelta == core::Vec2{} &&
           l->anchoredPosition == core::Vec2{} && layer->LocalScale() == core::Vec3{1, 1, 1} &&
           !canvas.Object().GetComponent<engine::RectTransform>()->Parts().layout;
}

}  // namespace

void PlaceOverWorld(engine::SceneObject& view, core::Vec3 world) {
    const engine::Camera* camera = view.GetScene().MainCamera();
    const engine::Canvas* canvas = engine::RootCanvasOf(view);
    auto* rect = view.GetComponent<engine::RectTransform>();
    if (!camera || !canvas || !rect) return;
    const core::Vec2 point = engine::WorldToCanvas(*camera, *canvas, world);
    if (InFullLayer(view, *rect, *canvas))
        rect->anchoredPosition = point;
    else
        rect->SetCanvasPosition(point);
}

void EaseScale(engine::SceneObject& view, core::Vec3 to, float rate, float deltaTime) {
    view.SetLocalScale(core::Lerp(view.LocalScale(), to, core::Clamp01(rate * deltaTime)));
}

}  // namespace game
