#pragma once
#include <string>

#include "core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class RectTransform;

struct ScrollRectDef {
    std::string content;   // path from the scroll rect's object to the content that moves
    std::string viewport;  // path to the visible window; empty: the scroll rect's own object
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // the share of its speed a flung list keeps after a second
};

// Drag scrolling of a content rectangle inside a viewport (give the viewport a RectMask), held
// within bounds: the content never leaves a gap at either end, and content smaller than the
// viewport rests at the start (left or top).
class ScrollRect : public Behaviour, public IPointerHandler {
public:
    ScrollRect() = default;
    explicit ScrollRect(const ScrollRectDef& def);
    void Update() override;
    void OnDisable() override;

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // empty: the scroll rect's own object
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;

    core::Vec2 Velocity() const { return _velocity; }  // canvas pixels a second
    bool IsDragging() const { return _dragging; }
    // 0 at the start (left, top), 1 at the end, per axis; 0 when the content fits.
    core::Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(core::Vec2 normalized);
    void StopMovement() { _velocity = {}; }

    bool TakesPress() const override { return false; }
    bool TakesDrag() const override { return true; }
    void OnBeginDrag(const UIPointerEvent& e) override;
    void OnDrag(const UIPointerEvent& e) override;
    void OnEndDrag(const UIPointerEvent& e) override;

private:
    void Resolve();
    // The content moved, if need be, to lie within bounds; which axes had to move.
    struct Clamped {
        bool x = false, y = false;
    };
    Clamped Clamp();

    std::string _contentPath, _viewportPath;
    bool _dragging = false;
    core::Vec2 _dragStartContent;
    core::Vec2 _dragStartPointer;
    core::Vec2 _lastContent;
    core::Vec2 _velocity;
};

}  // namespace engine
