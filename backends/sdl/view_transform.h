#pragma once
#include "core/math.h"
#include "engine/render/screen.h"

namespace engine {
class Camera;
}

namespace sdl {

// What the main camera sees, as plain values: world units to logical pixels (origin top-left, y down).
struct ViewTransform {
    core::Vec2 center;
    float orthographicSize = 5;  // half the view's height in world units
    engine::Screen logical;
    core::Color background{0.55f, 0.8f, 0.95f, 1};

    static ViewTransform FromCamera(const engine::Camera& camera);

    float HalfWidth() const;
    // logical pixels per world unit; the same along both axes, so circles stay round.
    float PixelsPerUnit() const;
    core::Vec2 WorldToLogical(core::Vec2 world) const;
    core::Vec2 LogicalToWorld(core::Vec2 point) const;
};

}  // namespace sdl
