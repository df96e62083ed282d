#pragma once
#include "core/math.h"

namespace engine {

class SceneObject;

// One moment of the primary pointer, as the screen interface delivers it. Positions in the
// screen's logical pixels.
struct UIPointerEvent {
    core::Vec2 position;
    core::Vec2 pressPosition;       // where the press began
    core::Vec2 delta;               // since the previous event of this press
    SceneObject* target = nullptr;  // the object whose graphic was pressed (gone: null)
    bool overPressed = false;       // the pointer is over the handler that took the press
};

// Implemented by components that take touches from the screen interface (buttons, scrolling
// lists, a food dragged out of its list). A press goes to the nearest handler at or above the
// graphic pressed that takes presses, a drag to the nearest that takes drags; when a drag goes to
// another handler than the press, the press ends without a click.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual bool TakesPress() const { return true; }
    virtual bool TakesDrag() const { return false; }

    virtual void OnPointerDown(const UIPointerEvent&) {}
    // Every frame of the press after the first, until it ends.
    virtual void OnPointerHeld(const UIPointerEvent&) {}
    virtual void OnPointerUp(const UIPointerEvent&) {}
    // Released over the handler that took the press, with no drag in between.
    virtual void OnPointerClick(const UIPointerEvent&) {}
    virtual void OnBeginDrag(const UIPointerEvent&) {}
    virtual void OnDrag(const UIPointerEvent&) {}
    virtual void OnEndDrag(const UIPointerEvent&) {}
};

}  // namespace engine
