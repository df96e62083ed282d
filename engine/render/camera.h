#pragma once
#include "engine/core/math.h"
#include "engine/render/screen.h"
#include "engine/scene/behaviour.h"

namespace engine {

// An orthographic camera looking along depth at its object's position.
// Screen: logical pixels, origin top-left, y down. Viewport: 0..1, origin bottom-left, y up.
class Camera : public Behaviour {
public:
    explicit Camera(float size = 5) : orthographicSize(size) {}
    void Awake() override;
    void OnDestroy() override;

    float orthographicSize;  // half the view's height in world units
    Color background{0.55f, 0.8f, 0.95f, 1};

    float HalfWidth() const;  // half the view's width in world units
    Vec3 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec3 world) const;
    Vec3 WorldToViewport(Vec3 world) const;  // depth kept
    Vec3 ViewportToWorld(Vec3 viewport) const;
    Vec2 ScreenToViewport(Vec2 screen) const;
    Vec2 ViewportToScreen(Vec2 viewport) const;
    const Screen& GetScreen() const;
};

}  // namespace engine
