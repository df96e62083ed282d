#pragma once
#include "core/math.h"
#include "engine/render/screen.h"
#include "engine/scene/behaviour.h"

namespace engine {

struct CameraDef {
    float orthographicSize = 5;
    core::Color background{0.55f, 0.8f, 0.95f, 1};
};

// An orthographic camera looking along depth at its object's position.
// Screen: logical pixels, origin top-left, y down. Viewport: 0..1, origin bottom-left, y up.
class Camera : public Behaviour {
public:
    // `screen` is the surface it shows (the engine's, or any other); it must outlive the camera.
    explicit Camera(const Screen& screen, float size = 5) : orthographicSize(size), _screen(&screen) {}
    Camera(const Screen& screen, const CameraDef& def)
        : orthographicSize(def.orthographicSize), background(def.background), _screen(&screen) {}
    void Awake() override;
    void OnDestroy() override;

    float orthographicSize;  // half the view's height in world units
    core::Color background{0.55f, 0.8f, 0.95f, 1};

    float HalfWidth() const;  // half the view's width in world units
    core::Vec3 ScreenToWorld(core::Vec2 screen) const;
    core::Vec2 WorldToScreen(core::Vec3 world) const;
    core::Vec3 WorldToViewport(core::Vec3 world) const;  // depth kept
    core::Vec3 ViewportToWorld(core::Vec3 viewport) const;
    core::Vec2 ScreenToViewport(core::Vec2 screen) const;
    core::Vec2 ViewportToScreen(core::Vec2 viewport) const;
    const Screen& GetScreen() const { return *_screen; }

private:
    const Screen* _screen;
};

}  // namespace engine
