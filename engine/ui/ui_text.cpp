/*
 * Turns a text component into draw items, one per non-empty line. Lines are stacked in unturned
 * screen pixels, and each line's anchor point is turned only when its item is filled in.
 */
#include "engine/ui/ui_text.h"

#include <cmath>
#include <string_view>

#include "engine/ui/ui_tree.h"

namespace engine {

UIText::UIText() {
    color = UITextDef{}.color;
    raycastTarget = false;
}

UIText::UIText(const UITextDef& def)
    : text(def.text), fontSize(def.fontSize), alignment(def.alignment), lineSpacing(def.lineSpacing) {
    color = def.color;
    raycastTarget = def.raycastTarget;
}

void UIText::Emit(const UIPlacement& placement, UIDrawContext& context) const {
    if (text.empty()) return;
    const Rect r = placement.ScreenRect();
    // Only the vertical scale sizes the text; fabs keeps a mirrored one from giving a negative
    // height.
    const float lineHeight = fontSize * std::fabs(placement.toScreen.scale.y);
    if (lineHeight <= 0 || r.width <= 0) return;
    const float pitch = lineHeight * lineSpacing;
    std::size_t lines = 1;
    for (char c : text) lines += c == '\n' ? 1 : 0;
    // The last line adds its height, not a pitch: 3 lines of height 20 at spacing 1.5 make 2 * 30
    // + 20 = 80, so the first line's centre lies 30 above the rectangle's.
    const float block = pitch * static_cast<float>(lines - 1) + lineHeight;
    float y = r.Center().y - block / 2 + lineHeight / 2;
    const float x = alignment == TextAlign::Left ? r.Left() : alignment == TextAlign::Right ? r.Right() : r.Center().x;
    std::string_view rest = text;
    while (true) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        // A blank line adds no item but still moves y down by one pitch.
        if (!line.empty()) {
            DrawItem item = Item(DrawKind::Text, placement, context);
            item.text = std::string(line);
            item.textAlign = alignment;
            const core::Vec2 at = placement.Turned({x, y});
            item.position = {at.x, at.y, 0};
            item.size = {r.width, lineHeight};
            context.out.Add(std::move(item));
        }
        if (end == std::string_view::npos) break;
        rest = rest.substr(end + 1);
        y += pitch;
    }
}

}  // namespace engine
