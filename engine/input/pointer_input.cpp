/*
 * Applies the queued events to a fixed table of touches once a frame; the queries read that table,
 * so their answers hold until the next BeginFrame.
 */
#include "engine/input/pointer_input.h"

namespace engine {

void PointerInput::BeginFrame() {
    for (auto& t : _touches) {
        t.pressed = false;
        t.released = false;
        // A touch let go last frame stops being active here, so its release is visible for one
        // whole frame.
        t.active = t.held;
    }
    for (const auto& e : _queued) {
        if (e.touchId < 0 || e.touchId >= kMaxTouches) continue;
        Touch& t = _touches[static_cast<std::size_t>(e.touchId)];
        t.position = e.position;
        switch (e.type) {
            case PointerEvent::Type::Down:
                t.pressed = true;
                t.held = true;
                t.active = true;
                break;
            case PointerEvent::Type::Up:
                // An Up with no Down before it reports no release.
                if (t.held || t.pressed) t.released = true;
                t.held = false;
                break;
            case PointerEvent::Type::Move:
                break;
        }
    }
    _queued.clear();
}

const Touch& PointerInput::GetTouch(int id) const {
    if (id < 0 || id >= kMaxTouches) return _none;
    return _touches[static_cast<std::size_t>(id)];
}

int PointerInput::ActiveTouchCount() const {
    int n = 0;
    for (auto& t : _touches) n += t.active ? 1 : 0;
    return n;
}

bool PointerInput::IsPointerOverUI() const {
    // Calling an empty std::function would throw, so an unset test counts as not over the
    // interface.
    if (ActiveTouchCount() == 0 || !_interfaceHitTest) return false;
    // The first active touch, as a phone reports it; the mouse is touch 0.
    for (auto& t : _touches)
        if (t.active) return _interfaceHitTest(t.position);
    return false;
}

}  // namespace engine
