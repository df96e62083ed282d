#include "game/world/overlays/overlay_placement.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tree.h"

namespace game {

void PlaceOverWorld(engine::SceneObject& view, core::Vec3 world) {
    const engine::Camera* camera = view.GetScene().MainCamera();
    const engine::Canvas* canvas = engine::RootCanvasOf(view);
    auto* rect = view.GetComponent<engine::RectTransform>();
    if (!camera || !canvas || !rect) return;
    rect->SetCanvasPosition(engine::WorldToCanvas(*camera, *canvas, world));
}

void EaseScale(engine::SceneObject& view, core::Vec3 to, float rate, float deltaTime) {
    view.SetLocalScale(core::Lerp(view.LocalScale(), to, core::Clamp01(rate * deltaTime)));
}

}  // namespace game
