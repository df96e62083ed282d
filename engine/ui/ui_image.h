#pragma once
#include <string>

#include "core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/image_key.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

struct UIImageDef {
    std::string image;                       // a picture from content; none draws `shape`
    DrawKind shape = DrawKind::RoundedRect;  // RoundedRect or Ellipse
    float cornerRadius = 0;                  // canvas pixels
    core::Color color;
    bool raycastTarget = true;
    // Above 0 a touch must land on the shape itself (a round button's corners let it through);
    // a picture is hit by its whole rectangle.
    float alphaHitTestMinimumThreshold = 0;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    bool fillClockwise = true;
    FillOrigin fillOrigin = FillOrigin::Top;
    core::Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0;  // canvas pixels around the shape, drawn behind it
};

// A picture or a plain rounded rectangle or ellipse filling its object's rectangle, optionally
// filled only in part (a timer's sweep, a progress bar) and ringed by a thick outline.
class UIImage : public UIGraphic {
public:
    UIImage() = default;
    explicit UIImage(const UIImageDef& def);
    void Emit(const UIPlacement& placement, UIDrawContext& context) const override;
    bool HitTest(const UIPlacement& placement, core::Vec2 screenPoint) const override;

    ImageKey image;
    DrawKind shape = DrawKind::RoundedRect;
    float cornerRadius = 0;
    float alphaHitTestMinimumThreshold = 0;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    bool fillClockwise = true;
    FillOrigin fillOrigin = FillOrigin::Top;
    core::Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0;
};

}  // namespace engine
