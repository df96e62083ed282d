#pragma once
#include "core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_parts.h"

namespace engine {

class Camera;
class Canvas;

// Anchors, pivot and position are in the parent's rectangle, y downwards: anchor (0,0) is the
// parent's top-left corner, (1,1) its bottom-right; a positive `anchoredPosition.y` moves down.
struct RectTransformDef {
    core::Vec2 anchorMin{0.5f, 0.5f};
    core::Vec2 anchorMax{0.5f, 0.5f};
    core::Vec2 pivot{0.5f, 0.5f};
    core::Vec2 anchoredPosition;     // of the pivot from the anchors' reference point
    core::Vec2 sizeDelta{100, 100};  // the size beyond what the anchors span
    core::Vec2 fitSize;              // see RectTransform::fitSize; 0 on an axis: no limit there
};

// The place of a screen-interface object in its parent's rectangle, in canvas pixels. The
// object's local scale scales it (and everything under it) about its pivot when drawn and hit;
// its local position is not used: `anchoredPosition` is the position.
class RectTransform : public Behaviour {
public:
    RectTransform() = default;
    explicit RectTransform(const RectTransformDef& def)
        : anchorMin(def.anchorMin),
          anchorMax(def.anchorMax),
          pivot(def.pivot),
          anchoredPosition(def.anchoredPosition),
          sizeDelta(def.sizeDelta),
          fitSize(def.fitSize) {}

    core::Vec2 anchorMin{0.5f, 0.5f};
    core::Vec2 anchorMax{0.5f, 0.5f};
    core::Vec2 pivot{0.5f, 0.5f};
    core::Vec2 anchoredPosition;
    core::Vec2 sizeDelta{100, 100};
    // The room the object needs, in canvas pixels. In a parent smaller than this on either axis,
    // the object is laid out in the parent enlarged by the shortfall and the whole is shrunk
    // uniformly about the parent's centre: a dialog stays whole on a short (tablet) canvas, and a
    // stretched screen still covers its parent. In a parent large enough nothing changes.
    core::Vec2 fitSize;

    // The uniform shrink `fitSize` asks for in a parent of `parentSize`: 1 when it fits.
    float FitScale(core::Vec2 parentSize) const;

    // Stretches over the whole parent.
    void Stretch() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        anchoredPosition = {};
        sizeDelta = {};
    }

    // This rectangle inside `parent`, both in canvas pixels, by the anchors alone (a layout group
    // or a safe-area panel may place the object otherwise; CanvasRect() knows).
    Rect ComputeRect(const Rect& parent) const;
    // The rectangle as laid out in its canvas, in canvas pixels; its own rectangle when the object
    // is under no canvas.
    Rect CanvasRect() const;
    // Moves the pivot onto `canvasPoint` (canvas pixels, as drawn: the scales of the parents count).
    void SetCanvasPosition(core::Vec2 canvasPoint);
    // The canvas this object is drawn in, if any.
    Canvas* GetCanvas() const;

    // The object's interface components, found once per change of its component list.
    const UIParts& Parts() const;

private:
    mutable UIParts _parts;
    mutable std::size_t _partsSeen = static_cast<std::size_t>(-1);
};

// Where a world position shows on `canvas`, in canvas pixels: for overlays that follow an
// object of the world. And back, onto the world plane at `depth`.
core::Vec2 WorldToCanvas(const Camera& camera, const Canvas& canvas, core::Vec3 world);
core::Vec3 CanvasToWorld(const Camera& camera, const Canvas& canvas, core::Vec2 canvasPoint, float depth = 0);

}  // namespace engine
