/*
 * Captures a camera's view as plain values and converts points both ways between world units and
 * logical pixels. The two conversions are inverses, so a change to one needs the matching change
 * in the other.
 */
#include "backends/sdl/view_transform.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace sdl {

ViewTransform ViewTransform::FromCamera(const engine::Camera& camera) {
    ViewTransform view;
    view.center = camera.Object().WorldPosition().XY();
    view.orthographicSize = camera.orthographicSize;
    view.logical = camera.GetScreen();
    view.background = camera.background;
    return view;
}

float ViewTransform::HalfWidth() const { return orthographicSize * logical.Aspect(); }

float ViewTransform::PixelsPerUnit() const {
    return orthographicSize > 0 ? static_cast<float>(logical.height) / 2 / orthographicSize : 0.0f;
}

core::Vec2 ViewTransform::WorldToLogical(core::Vec2 world) const {
    const float w = static_cast<float>(logical.width);
    const float h = static_cast<float>(logical.height);
    // The minus sign flips y. With height 600 and orthographicSize 5, a point one unit above the
    // centre lands at 300 - 60 = 240, the 60 being PixelsPerUnit.
    return {(world.x - center.x) / HalfWidth() * w / 2 + w / 2,
            h / 2 - (world.y - center.y) / orthographicSize * h / 2};
}

core::Vec2 ViewTransform::LogicalToWorld(core::Vec2 point) const {
    const float w = static_cast<float>(logical.width);
    const float h = static_cast<float>(logical.height);
    return {center.x + (point.x - w / 2) / (w / 2) * HalfWidth(),
            center.y + (h / 2 - point.y) / (h / 2) * orthographicSize};
}

}  // namespace sdl
