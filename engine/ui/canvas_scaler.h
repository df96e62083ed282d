#pragma once
#include "core/math.h"
#include "engine/scene/behaviour.h"

namespace engine {

struct Screen;

struct CanvasScalerDef {
    core::Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;  // 0: the width decides the scale, 1: the height, between: a blend
};

// Scales its canvas with the screen's size: the canvas keeps the reference resolution's width
// (match 0), its height (match 1), or a logarithmic blend of the two, whatever the screen's shape.
class CanvasScaler : public Behaviour {
public:
    CanvasScaler() = default;
    explicit CanvasScaler(const CanvasScalerDef& def)
        : referenceResolution(def.referenceResolution), matchWidthOrHeight(def.matchWidthOrHeight) {}

    core::Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;

    // Screen pixels per canvas pixel on `screen`.
    float ScaleFactor(const Screen& screen) const;
};

}  // namespace engine
