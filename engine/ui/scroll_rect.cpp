/*
 * Scrolls a content rectangle behind a viewport by changing the content's anchoredPosition. A drag
 * places the content from where it started and measures its speed; after release, Update carries
 * that speed on and slows it down. Both paths end in Clamp, which pulls the content back to the
 * viewport's edges. Edges are compared in screen pixels, and shifts are divided by the scale of
 * the content's parent before they are applied.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tree.h"

namespace engine {
namespace {

Ref<RectTransform> RectAt(const SceneObject& from, const std::string& path) {
    // An empty path means the starting object itself.
    SceneObject* o = path.empty() ? const_cast<SceneObject*>(&from) : from.Find(path);
    return o ? o->GetRef<RectTransform>() : Ref<RectTransform>();
}

// Below this speed (canvas pixels a second) a flung list has stopped.
constexpr float kRestingSpeed = 1;

}  // namespace

ScrollRect::ScrollRect(const ScrollRectDef& def)
    : horizontal(def.horizontal),
      vertical(def.vertical),
      inertia(def.inertia),
      decelerationRate(def.decelerationRate),
      _contentPath(def.content),
      _viewportPath(def.viewport) {}

// Paths are looked up late: a view copied into a running scene wakes each component before its
// children exist.
void ScrollRect::Resolve() {
    // An empty content path leaves content unset and the view idle, while an empty viewport path
    // makes this object the viewport.
    if (!content && !_contentPath.empty()) content = RectAt(Object(), _contentPath);
    if (!viewport) viewport = RectAt(Object(), _viewportPath);
}

ScrollRect::Clamped ScrollRect::Clamp() {
    Resolve();
    Clamped clamped;
    if (!content || !viewport) return clamped;
    const SceneObject* holder = content->Object().Parent();
    auto inner = PlacementOf(content->Object());
    auto outer = PlacementOf(viewport->Object());
    auto above = holder ? PlacementOf(*holder) : std::nullopt;
    // Without all three placements there is nothing to compare, so the content stays put and no
    // axis is reported as clamped.
    if (!inner || !outer || !above) return clamped;
    // Compared as drawn, then moved back in the content's own units.
    const Rect c = inner->ScreenRect();
    const Rect v = outer->ScreenRect();
    auto shift = [](float start, float size, float viewStart, float viewSize) {
        // Content that fits is held at the start of the view.
        if (size <= viewSize) return viewStart - start;
        // With a view from 0 to 100 and content 300 long, a start of 20 leaves a gap in front and
        // gives -20.
        if (start > viewStart) return viewStart - start;
        // In the same view, a start of -250 puts the end at 50, so the shift is +50.
        if (start + size < viewStart + viewSize) return viewStart + viewSize - (start + size);
        return 0.0f;
    };
    const core::Vec2 scale = above->toScreen.scale;
    const float dx = shift(c.x, c.width, v.x, v.width);
    const float dy = shift(c.y, c.height, v.y, v.height);
    if (dx != 0 && scale.x != 0) {
        // Under a parent drawn at scale 2, a gap of 10 screen pixels is 5 units of
        // anchoredPosition.
        content->anchoredPosition.x += dx / scale.x;
        clamped.x = true;
    }
    if (dy != 0 && scale.y != 0) {
        content->anchoredPosition.y += dy / scale.y;
        clamped.y = true;
    }
    return clamped;
}

void ScrollRect::Update() {
    Resolve();
    if (!content) return;
    // Unscaled time, so a list keeps gliding while the game's time is slowed or stopped.
    const float dt = GetEngine().GetClock().UnscaledDeltaTime();
    if (!_dragging) {
        if (!inertia || _velocity.Length() <= kRestingSpeed) {
            _velocity = {};
        } else if (dt > 0) {
            // The rate is what remains of the speed after one second, so the slowing does not
            // depend on the frame rate: at 0.25, two steps of half a second each halve the speed.
            _velocity = _velocity * std::pow(decelerationRate, dt);
            content->anchoredPosition = content->anchoredPosition + _velocity * dt;
        }
    }
    // Also when nothing moves: a list that lost items must not leave a gap.
    const Clamped clamped = Clamp();
    // Only the axis that met an edge stops; the other glides on.
    if (clamped.x) _velocity.x = 0;
    if (clamped.y) _velocity.y = 0;
}

void ScrollRect::OnDisable() {
    // A drag cut off here does not resume: OnDrag ignores events until the next OnBeginDrag.
    _dragging = false;
    _velocity = {};
}

core::Vec2 ScrollRect::NormalizedPosition() const {
    if (!content || !viewport) return {};
    auto inner = PlacementOf(content->Object());
    auto outer = PlacementOf(viewport->Object());
    if (!inner || !outer) return {};
    const Rect c = inner->ScreenRect(), v = outer->ScreenRect();
    auto along = [](float start, float size, float viewStart, float viewSize) {
        // Content 300 long in a view of 100, starting at -50, is at 50 / 200 = 0.25. Content that
        // fits gives 0, which also avoids dividing by zero.
        return size > viewSize ? core::Clamp01((viewStart - start) / (size - viewSize)) : 0.0f;
    };
    return {along(c.x, c.width, v.x, v.width), along(c.y, c.height, v.y, v.height)};
}

void ScrollRect::SetNormalizedPosition(core::Vec2 normalized) {
    Resolve();
    if (!content || !viewport) return;
    const SceneObject* holder = content->Object().Parent();
    auto inner = PlacementOf(content->Object());
    auto outer = PlacementOf(viewport->Object());
    auto above = holder ? PlacementOf(*holder) : std::nullopt;
    if (!inner || !outer || !above) return;
    const Rect c = inner->ScreenRect(), v = outer->ScreenRect();
    const core::Vec2 scale = above->toScreen.scale;
    auto move = [](float start, float size, float viewStart, float viewSize, float n) {
        // The reverse of the calculation in NormalizedPosition: 0.25 of the 200 hidden pixels asks
        // for a start of -50.
        const float wanted = viewStart - core::Clamp01(n) * std::max(0.0f, size - viewSize);
        return wanted - start;
    };
    if (horizontal && scale.x != 0)
        content->anchoredPosition.x += move(c.x, c.width, v.x, v.width, normalized.x) / scale.x;
    if (vertical && scale.y != 0)
        content->anchoredPosition.y += move(c.y, c.height, v.y, v.height, normalized.y) / scale.y;
    // Otherwise a fling still under way would carry the list off the position just set.
    _velocity = {};
}

void ScrollRect::OnBeginDrag(const UIPointerEvent& e) {
    Resolve();
    if (!content) return;
    _dragging = true;
    _velocity = {};
    _dragStartContent = content->anchoredPosition;
    _lastContent = content->anchoredPosition;
    // From where the drag began, so the list does not jump by the threshold.
    _dragStartPointer = e.pressPosition;
    // Applies the distance already travelled since the press at once.
    OnDrag(e);
}

void ScrollRect::OnDrag(const UIPointerEvent& e) {
    if (!_dragging || !content) return;
    const SceneObject* holder = content->Object().Parent();
    auto above = holder ? PlacementOf(*holder) : std::nullopt;
    if (!above) return;
    const core::Vec2 scale = above->toScreen.scale;
    const core::Vec2 moved = e.position - _dragStartPointer;
    // Worked out from the start of the drag, not added up event by event. After pulling past an
    // edge, the pointer must come back by the excess before the list moves again. An axis that is
    // switched off keeps its starting value.
    core::Vec2 at = _dragStartContent;
    if (horizontal && scale.x != 0) at.x += moved.x / scale.x;
    if (vertical && scale.y != 0) at.y += moved.y / scale.y;
    content->anchoredPosition = at;
    // Clamped before the speed is measured, so pushing against an edge does not count as movement.
    Clamp();
    const float dt = GetEngine().GetClock().UnscaledDeltaTime();
    // Without elapsed time there is no speed to measure, and the division would fail.
    if (dt > 0) {
        const core::Vec2 now = (content->anchoredPosition - _lastContent) * (1 / dt);
        // Smoothed, so that the last jittery frame of a fling does not decide its speed alone.
        _velocity = _velocity + (now - _velocity) * std::min(1.0f, dt * 10);
    }
    _lastContent = content->anchoredPosition;
}

// The speed is kept, and Update takes it over as the fling.
void ScrollRect::OnEndDrag(const UIPointerEvent&) { _dragging = false; }

}  // namespace engine
