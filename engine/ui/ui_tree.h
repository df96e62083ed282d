#pragma once
#include <functional>
#include <optional>

#include "core/math.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_parts.h"

namespace engine {

class SceneObject;
class Canvas;

// p -> offset + scale * p, per axis: how a rectangle laid out in canvas pixels lands on the
// screen, the scales of the canvas and of every object above included. No rotation (see UIPlacement).
struct UIMap {
    core::Vec2 offset;
    core::Vec2 scale{1, 1};

    core::Vec2 Apply(core::Vec2 p) const { return {offset.x + scale.x * p.x, offset.y + scale.y * p.y}; }
    // The point that maps to `p`; a zero scale gives the offset's own point.
    core::Vec2 Invert(core::Vec2 p) const {
        return {scale.x != 0 ? (p.x - offset.x) / scale.x : 0, scale.y != 0 ? (p.y - offset.y) / scale.y : 0};
    }
    // The image of `r`, corners sorted (a negative scale mirrors).
    Rect Apply(const Rect& r) const;
};

// Where one object of a canvas is, for drawing it and hitting it.
struct UIPlacement {
    Rect rect;                 // as laid out, canvas pixels
    UIMap toScreen;            // from `rect`'s space to the screen's logical pixels
    std::optional<Rect> clip;  // screen pixels: the masks above it let only this show
    float alpha = 1;           // the canvas groups above it, its own included
    bool interactable = true;
    bool blocksRaycasts = true;
    // The picture's turn: an object's own rotation (degrees, counter-clockwise as seen) turns its
    // picture and its children's about its pivot, the turns of the objects above included. A point
    // of the unturned screen picture is drawn at `turnOffset` + the point turned by `turnDegrees`
    // about the origin. Layout and touches keep to the unturned rectangles.
    float turnDegrees = 0;
    core::Vec2 turnOffset;

    Rect ScreenRect() const { return toScreen.Apply(rect); }
    // Where a point of the unturned screen picture is drawn.
    core::Vec2 Turned(core::Vec2 screenPoint) const;
    // Whether a screen point lies on the object and inside its clip.
    bool Shows(core::Vec2 screenPoint) const {
        return ScreenRect().Contains(screenPoint) && (!clip || clip->Contains(screenPoint));
    }
};

using UIVisitor = std::function<void(const SceneObject&, const UIParts&, const UIPlacement&)>;

// Visits the canvas's object and every active object under it, each parent before its children
// and siblings in order: the drawing order, back to front.
void WalkCanvas(const Canvas& canvas, const UIVisitor& visit);

// The placement of one object in the canvas above it; nothing when it is under no canvas.
std::optional<UIPlacement> PlacementOf(const SceneObject& object);

// The canvas whose tree holds `object` (the outermost above it, its own included).
Canvas* RootCanvasOf(const SceneObject& object);

}  // namespace engine
