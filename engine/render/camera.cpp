/*
 * Converts points between screen, viewport and world space for an orthographic view, using the
 * camera object's position but not its rotation or scale. Screen and world conversions both pass
 * through the viewport, which keeps the y flip in one pair of methods.
 */
#include "engine/render/camera.h"

#include "engine/scene/scene.h"

namespace engine {

void Camera::Awake() {
    // The first camera to wake takes the role; later ones leave it alone.
    if (!GetScene().MainCamera()) GetScene().SetMainCamera(this);
}

void Camera::OnDestroy() {
    if (GetScene().MainCamera() == this) GetScene().SetMainCamera(nullptr);
}

float Camera::HalfWidth() const { return orthographicSize * GetScreen().Aspect(); }

core::Vec2 Camera::ScreenToViewport(core::Vec2 s) const {
    const Screen& sc = GetScreen();
    // On a screen 600 high, y 150 becomes 0.75.
    return {s.x / static_cast<float>(sc.width), 1.0f - s.y / static_cast<float>(sc.height)};
}

core::Vec2 Camera::ViewportToScreen(core::Vec2 v) const {
    const Screen& sc = GetScreen();
    return {v.x * static_cast<float>(sc.width), (1.0f - v.y) * static_cast<float>(sc.height)};
}

core::Vec3 Camera::ViewportToWorld(core::Vec3 v) const {
    core::Vec3 c = Object().WorldPosition();
    // With size 5, aspect 2 and the camera at the origin, viewport (1, 0.5) maps to world (10, 0).
    return {c.x + (v.x * 2 - 1) * HalfWidth(), c.y + (v.y * 2 - 1) * orthographicSize, v.z};
}

core::Vec3 Camera::WorldToViewport(core::Vec3 w) const {
    core::Vec3 c = Object().WorldPosition();
    // Inverse of ViewportToWorld; it divides by the size and aspect, so neither may be zero.
    return {((w.x - c.x) / HalfWidth() + 1) / 2, ((w.y - c.y) / orthographicSize + 1) / 2, w.z};
}

core::Vec3 Camera::ScreenToWorld(core::Vec2 s) const {
    core::Vec2 v = ScreenToViewport(s);
    return ViewportToWorld({v.x, v.y, 0});
}

core::Vec2 Camera::WorldToScreen(core::Vec3 w) const {
    core::Vec3 v = WorldToViewport(w);
    return ViewportToScreen({v.x, v.y});
}

}  // namespace engine
