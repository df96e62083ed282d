#pragma once
#include <array>
#include <functional>
#include <vector>

#include "core/math.h"

namespace engine {

// What a backend or the scenario runner reports; the mouse is touch 0.
struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type = Type::Down;
    int touchId = 0;
    core::Vec2 position;  // screen: logical pixels, origin top-left
};

struct Touch {
    bool active = false;    // down now (held), or released this frame
    bool pressed = false;   // went down this frame
    bool held = false;      // down at the end of this frame
    bool released = false;  // went up this frame
    core::Vec2 position;
};

// Touch and pointer state for one frame. Events queue up between frames and are applied at the
// start of the next one, so a press and a release in the same frame are both seen.
class PointerInput {
public:
    static constexpr int kMaxTouches = 10;

    void Queue(const PointerEvent& e) { _queued.push_back(e); }
    void BeginFrame();

    // An id outside 0..kMaxTouches-1 gives a touch that is never active.
    const Touch& GetTouch(int id) const;
    int ActiveTouchCount() const;
    // The primary pointer: touch 0 (the mouse, or the first finger).
    bool Pressed() const { return _touches[0].pressed; }
    bool Held() const { return _touches[0].held; }
    bool Released() const { return _touches[0].released; }
    core::Vec2 Position() const { return _touches[0].position; }

    // The screen interface answers whether a screen point lies on one of its elements.
    void SetInterfaceHitTest(std::function<bool(core::Vec2)> test) { _interfaceHitTest = std::move(test); }
    // True if at least one touch is active and the first touch is over the screen interface.
    bool IsPointerOverUI() const;

private:
    std::array<Touch, kMaxTouches> _touches{};
    Touch _none{};
    std::vector<PointerEvent> _queued;
    std::function<bool(core::Vec2)> _interfaceHitTest;
};

}  // namespace engine
