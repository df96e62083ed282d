/*
 * Computes where an interface object lies in its parent and converts points between canvas, screen
 * and world. ComputeRect uses the anchors alone, while CanvasRect and SetCanvasPosition ask
 * PlacementOf for the result of the whole tree.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tree.h"

namespace engine {

Rect RectTransform::ComputeRect(const Rect& parent) const {
    const core::Vec2 lo = parent.PointAt(anchorMin);
    const core::Vec2 hi = parent.PointAt(anchorMax);
    // In a parent 400 wide, anchors 0 to 1 with a sizeDelta of -40 give 360; with pivot 0.5 and
    // position 0 the left edge is at 200 - 180 = 20.
    const core::Vec2 size = (hi - lo) + sizeDelta;
    // The anchors' reference point for the position is where the pivot falls between them.
    const core::Vec2 reference{lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y};
    const core::Vec2 at = reference + anchoredPosition;
    return {at.x - size.x * pivot.x, at.y - size.y * pivot.y, size.x, size.y};
}

float RectTransform::FitScale(core::Vec2 parentSize) const {
    float scale = 1;
    // The tighter axis wins: a fitSize of 800 x 600 in a parent of 400 x 600 gives 0.5. Starting
    // from 1 means it never enlarges.
    if (fitSize.x > 0 && parentSize.x > 0) scale = std::min(scale, parentSize.x / fitSize.x);
    if (fitSize.y > 0 && parentSize.y > 0) scale = std::min(scale, parentSize.y / fitSize.y);
    return scale;
}

Rect RectTransform::CanvasRect() const {
    if (auto placement = PlacementOf(Object())) return placement->rect;
    return ComputeRect({});
}

void RectTransform::SetCanvasPosition(core::Vec2 canvasPoint) {
    const SceneObject* parent = Object().Parent();
    auto self = PlacementOf(Object());
    auto above = parent ? PlacementOf(*parent) : std::nullopt;
    if (!self || !above) return;
    const Canvas* canvas = RootCanvasOf(Object());
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    // The parent's map places this object's pivot; its own scale turns about that same point.
    const core::Vec2 wanted = above->toScreen.Invert(canvasPoint * scale);
    const core::Vec2 now = self->rect.PointAt(pivot);
    // Adding only the difference works for any anchors, since their reference point stays the
    // same.
    anchoredPosition = anchoredPosition + (wanted - now);
}

Canvas* RectTransform::GetCanvas() const { return RootCanvasOf(Object()); }

const UIParts& RectTransform::Parts() const {
    const std::size_t count = Object().Components().size();
    // The initial count is the largest size_t, so the first call does the search.
    if (count != _partsSeen) {
        _parts = FindParts(Object());
        _partsSeen = count;
    }
    return _parts;
}

core::Vec2 WorldToCanvas(const Camera& camera, const Canvas& canvas, core::Vec3 world) {
    const float scale = canvas.ScaleFactor();
    return scale > 0 ? camera.WorldToScreen(world) * (1 / scale) : core::Vec2{};
}

core::Vec3 CanvasToWorld(const Camera& camera, const Canvas& canvas, core::Vec2 canvasPoint, float depth) {
    core::Vec3 world = camera.ScreenToWorld(canvasPoint * canvas.ScaleFactor());
    // The camera's answer supplies x and y; z is replaced by the requested depth.
    world.z = depth;
    return world;
}

}  // namespace engine
