#include "backends/sdl/view_transform.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace sdl {

ViewTransform ViewTransform::FromCamera(const engine::Camera& camera) {
    ViewTransform view;
    view.Center = camera.Object().WorldPosition().XY();
    view.OrthographicSize = camera.orthographicSize;
    view.Logical = camera.GetScreen();
    view.Background = camera.background;
    return view;
}

float ViewTransform::HalfWidth() const {
    return OrthographicSize * Logical.Aspect();
}

float ViewTransform::PixelsPerUnit() const {
    return OrthographicSize > 0 ? static_cast<float>(Logical.height) / 2 / OrthographicSize : 0.0f;
}

core::Vec2 ViewTransform::WorldToLogical(core::Vec2 world) const {
    const float w = static_cast<float>(Logical.width);
    const float h = static_cast<float>(Logical.height);
    return {(world.x - Center.x) / HalfWidth() * w / 2 + w / 2,
            h / 2 - (world.y - Center.y) / OrthographicSize * h / 2};
}

core::Vec2 ViewTransform::LogicalToWorld(core::Vec2 logical) const {
    const float w = static_cast<float>(Logical.width);
    const float h = static_cast<float>(Logical.height);
    return {Center.x + (logical.x - w / 2) / (w / 2) * HalfWidth(),
            Center.y + (h / 2 - logical.y) / (h / 2) * OrthographicSize};
}

}  // namespace sdl
