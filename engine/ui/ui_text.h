#pragma once
#include <string>

#include "core/math.h"
#include "engine/render/draw_list.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

struct UITextDef {
    std::string text;
    float fontSize = 60;  // the line's height, canvas pixels
    core::Color color{0.2f, 0.2f, 0.25f, 1};
    TextAlign alignment = TextAlign::Center;
    float lineSpacing = 1;  // line pitch as a multiple of the font size
    bool raycastTarget = false;
};

// Text in its object's rectangle: each '\n' starts a line, the lines centred as a block
// vertically and placed by `alignment` across. No wrapping.
class UIText : public UIGraphic {
public:
    UIText();
    explicit UIText(const UITextDef& def);
    void Emit(const UIPlacement& placement, UIDrawContext& context) const override;

    std::string text;
    float fontSize = 60;
    TextAlign alignment = TextAlign::Center;
    float lineSpacing = 1;
};

}  // namespace engine
