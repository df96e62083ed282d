/*
 * Registers a canvas with its scene's UIInput, converts between screen and canvas pixels, and
 * draws the graphics under it. Size and SafeArea both divide by ScaleFactor, so the three agree on
 * one scale, and Draw hands each enabled graphic the placement that WalkCanvas worked out.
 */
#include "engine/ui/canvas.h"

#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_tree.h"

namespace engine {

Canvas::Canvas() { space = DrawSpace::Screen; }

Canvas::Canvas(const CanvasDef& def) : scaleFactor(def.scaleFactor) {
    space = DrawSpace::Screen;
    sortingLayer = def.sortingLayer;
    sortingOrder = def.sortingOrder;
}

void Canvas::Awake() { UIInput::Of(GetScene()).Register(*this); }

void Canvas::OnDestroy() {
    // Find may give null, in which case there is nothing to unregister from.
    if (UIInput* input = UIInput::Find(GetScene())) input->Unregister(*this);
}

const Screen& Canvas::GetScreen() const { return GetEngine().GetScreen(); }

float Canvas::ScaleFactor() const {
    const auto* scaler = Object().GetComponent<CanvasScaler>();
    // A disabled scaler counts as none, and the canvas's own field is used.
    const float scale = scaler && scaler->Enabled() ? scaler->ScaleFactor(GetScreen()) : scaleFactor;
    // Zero or negative scales become 1, which keeps the divisions below defined.
    return scale > 0 ? scale : 1;
}

core::Vec2 Canvas::Size() const {
    const Screen& screen = GetScreen();
    const float scale = ScaleFactor();
    // A 1080 x 2400 screen at scale 1.5 is a canvas of 720 x 1600.
    return {static_cast<float>(screen.width) / scale, static_cast<float>(screen.height) / scale};
}

Rect Canvas::SafeArea() const {
    const Screen::Rect& safe = GetScreen().safeArea;
    const float k = 1 / ScaleFactor();
    return {static_cast<float>(safe.x) * k, static_cast<float>(safe.y) * k, static_cast<float>(safe.width) * k,
            static_cast<float>(safe.height) * k};
}

bool Canvas::IsNested() const {
    // The search starts at the parent so that this canvas does not find itself.
    const SceneObject* parent = Object().Parent();
    return parent && parent->GetComponentInParent<Canvas>() != nullptr;
}

void Canvas::Draw(DrawList& out) const {
    if (IsNested()) return;
    UIDrawContext context{out, sortingLayer, sortingOrder};
    // Every item of a canvas shares its layer, order and depth, so the list's stable sort keeps
    // them in the order given here: the hierarchy's.
    WalkCanvas(*this, [&](const SceneObject&, const UIParts& parts, const UIPlacement& placement) {
        for (const UIGraphic* graphic : parts.graphics)
            if (graphic->Enabled()) graphic->Emit(placement, context);
    });
}

}  // namespace engine
