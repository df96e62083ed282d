#pragma once
#include "core/math.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect.h"

namespace engine {

struct Screen;

struct CanvasDef {
    int sortingLayer = 0;
    int sortingOrder = 0;   // canvases with a higher order are drawn over and hit before the others
    float scaleFactor = 1;  // screen pixels per canvas pixel, when no CanvasScaler sets it
};

// The root of a screen interface: the objects under it are laid out in canvas pixels and drawn
// in hierarchy order (later siblings in front) over the world, on the screen's logical pixels.
// A canvas under another canvas is part of that one's tree and draws nothing itself.
class Canvas : public Renderer {
public:
    Canvas();
    explicit Canvas(const CanvasDef& def);
    void Awake() override;
    void OnDestroy() override;
    void Draw(DrawList& out) const override;

    float scaleFactor = 1;

    // Screen pixels per canvas pixel: the scaler's answer for the current screen, if there is one.
    float ScaleFactor() const;
    // The whole canvas, in canvas pixels.
    core::Vec2 Size() const;
    // The screen's safe area, in canvas pixels.
    Rect SafeArea() const;
    const Screen& GetScreen() const;
    // Under another canvas: drawn and hit as part of it.
    bool IsNested() const;
};

}  // namespace engine
