/*
 * Finds the world position behind the centre of an interface object's canvas rectangle, through
 * the scene's main camera; without a rect transform, a canvas or a camera it returns the default
 * vector.
 */
#include "game/screens/ui_world_point.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace game {

core::Vec3 WorldPointOfUI(const engine::SceneObject& object) {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    const engine::Camera* camera = object.GetScene().MainCamera();
    const engine::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    if (!camera || !canvas) return {};
    const engine::Rect r = rect->CanvasRect();
    return engine::CanvasToWorld(*camera, *canvas, {r.x + r.width / 2, r.y + r.height / 2});
}

}  // namespace game
