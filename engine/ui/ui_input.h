#pragma once
#include <vector>

#include "core/event.h"
#include "core/math.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class Scene;
class Canvas;
class UIGraphic;

// The screen interface's event system, one per scene (made by its first canvas): once a frame,
// right after the engine reads input and before any component updates, it finds the top-most
// raycast target under the primary pointer and delivers press, drag and release to the handlers
// above it. It answers PointerInput::IsPointerOverUI, so the world leaves alone a press the
// interface took, through the frame of its release.
class UIInput {
public:
    explicit UIInput(Scene& scene);
    ~UIInput();
    UIInput(const UIInput&) = delete;
    UIInput& operator=(const UIInput&) = delete;

    static UIInput& Of(Scene& scene);
    static UIInput* Find(const Scene& scene);

    // How far (logical pixels) a press moves before it is a drag.
    float dragThreshold = 10;

    struct Hit {
        SceneObject* object = nullptr;
        UIGraphic* graphic = nullptr;
        explicit operator bool() const { return graphic != nullptr; }
    };
    // The front-most raycast target at a screen point: canvases by order, then hierarchy order;
    // hidden objects, masked-out parts and groups that let touches through do not count.
    Hit Raycast(core::Vec2 screenPoint) const;
    // A raycast target lies at the point, or the interface holds the primary pointer's press.
    bool IsOverUI(core::Vec2 screenPoint) const;
    bool HoldsPointer() const { return _owned; }

    // Canvases, the last drawn (top-most) first.
    std::vector<Canvas*> CanvasesTopFirst() const;

    void Register(Canvas& canvas);
    void Unregister(const Canvas& canvas);

    // The frame's pointer work; the engine's pumps call it.
    void Process();

private:
    struct Handler {
        ObjectRef object;
        IPointerHandler* handler = nullptr;
        IPointerHandler* Get() const;
    };
    Handler FindHandler(SceneObject* from, bool drag) const;
    UIPointerEvent Event(core::Vec2 position) const;
    void Press(core::Vec2 position);
    void Move(core::Vec2 position);
    void Release(core::Vec2 position);

    Scene& _scene;
    core::Event<>::Token _pump = 0;
    std::vector<Canvas*> _canvases;  // in the order they awoke
    bool _owned = false;             // the current (or this frame's released) press is the interface's
    bool _pressActive = false;       // between a press the interface took and its release
    bool _dragging = false;
    ObjectRef _target;
    Handler _press, _drag;
    core::Vec2 _pressPosition, _lastPosition;
};

}  // namespace engine
