#include "engine/render/camera.h"

#include "engine/loop/engine.h"
#include "engine/scene/scene.h"

namespace engine {

void Camera::Awake() {
    if (!GetScene().MainCamera()) GetScene().SetMainCamera(this);
}

void Camera::OnDestroy() {
    if (GetScene().MainCamera() == this) GetScene().SetMainCamera(nullptr);
}

const Screen& Camera::GetScreen() const { return GetEngine().GetScreen(); }

float Camera::HalfWidth() const { return orthographicSize * GetScreen().Aspect(); }

Vec2 Camera::ScreenToViewport(Vec2 s) const {
    const Screen& sc = GetScreen();
    return {s.x / static_cast<float>(sc.width), 1.0f - s.y / static_cast<float>(sc.height)};
}

Vec2 Camera::ViewportToScreen(Vec2 v) const {
    const Screen& sc = GetScreen();
    return {v.x * static_cast<float>(sc.width), (1.0f - v.y) * static_cast<float>(sc.height)};
}

Vec3 Camera::ViewportToWorld(Vec3 v) const {
    Vec3 c = Object().WorldPosition();
    return {c.x + (v.x * 2 - 1) * HalfWidth(), c.y + (v.y * 2 - 1) * orthographicSize, v.z};
}

Vec3 Camera::WorldToViewport(Vec3 w) const {
    Vec3 c = Object().WorldPosition();
    return {((w.x - c.x) / HalfWidth() + 1) / 2, ((w.y - c.y) / orthographicSize + 1) / 2, w.z};
}

Vec3 Camera::ScreenToWorld(Vec2 s) const {
    Vec2 v = ScreenToViewport(s);
    return ViewportToWorld({v.x, v.y, 0});
}

Vec2 Camera::WorldToScreen(Vec3 w) const {
    Vec3 v = WorldToViewport(w);
    return ViewportToScreen({v.x, v.y});
}

}  // namespace engine
