#pragma once
#include "core/math.h"
#include "engine/render/draw_list.h"
#include "engine/scene/behaviour.h"

namespace engine {

struct UIPlacement;

// What a graphic is given to draw itself into.
struct UIDrawContext {
    DrawList& out;
    int sortingLayer = 0;
    int sortingOrder = 0;
};

// A screen-interface component that draws in its object's rectangle and may take touches.
class UIGraphic : public Behaviour {
public:
    core::Color color;
    bool raycastTarget = true;  // touches on it stop here (and go to the handlers above it)

    virtual void Emit(const UIPlacement& placement, UIDrawContext& context) const = 0;
    // Whether a screen point on the object's rectangle counts as on the graphic.
    virtual bool HitTest(const UIPlacement& placement, core::Vec2 screenPoint) const;

protected:
    // An item of this graphic's canvas at `placement`, in screen pixels, alpha and clip applied.
    DrawItem Item(DrawKind kind, const UIPlacement& placement, const UIDrawContext& context) const;
};

}  // namespace engine
