/*
 * Draws a picture or plain shape as at most two items, the outline ring first so that the body
 * covers its middle. HitTest works from the same screen rectangle and vertical scale as Emit.
 */
#include "engine/ui/ui_image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ui_tree.h"

namespace engine {

UIImage::UIImage(const UIImageDef& def)
    : image(def.image),
      shape(def.shape),
      cornerRadius(def.cornerRadius),
      alphaHitTestMinimumThreshold(def.alphaHitTestMinimumThreshold),
      fillMethod(def.fillMethod),
      fillAmount(def.fillAmount),
      fillClockwise(def.fillClockwise),
      fillOrigin(def.fillOrigin),
      outlineColor(def.outlineColor),
      outlineWidth(def.outlineWidth) {
    color = def.color;
    raycastTarget = def.raycastTarget;
}

void UIImage::Emit(const UIPlacement& placement, UIDrawContext& context) const {
    const Rect r = placement.ScreenRect();
    if (r.width <= 0 || r.height <= 0) return;
    const float scale = std::fabs(placement.toScreen.scale.y);
    const bool picture = !image.Empty();
    if (!picture && outlineWidth > 0 && outlineColor.a > 0) {
        DrawItem ring = Item(shape, placement, context);
        // The outline adds its width on both sides: at scale 2, a width of 3 turns a 100 by 40
        // rectangle into 112 by 52.
        const float grow = 2 * outlineWidth * std::fabs(placement.toScreen.scale.x);
        ring.size = {r.width + grow, r.height + 2 * outlineWidth * scale};
        ring.cornerRadius = (cornerRadius + outlineWidth) * scale;
        ring.color = outlineColor;
        // Assigning outlineColor replaced the faded colour from Item, so the placement's alpha is
        // applied again.
        ring.color.a *= placement.alpha;
        context.out.Add(std::move(ring));
    }
    DrawItem item = Item(picture ? DrawKind::Image : shape, placement, context);
    item.image = image;
    item.cornerRadius = cornerRadius * scale;
    item.flipX = placement.toScreen.scale.x < 0;
    if (fillMethod != FillMethod::None) {
        item.fill = {fillMethod, core::Clamp01(fillAmount), fillClockwise, fillOrigin};
        // The ring has already been added, so an outlined shape at zero fill still shows its
        // outline.
        if (item.fill.amount <= 0) return;
    }
    context.out.Add(std::move(item));
}

bool UIImage::HitTest(const UIPlacement& placement, core::Vec2 p) const {
    if (alphaHitTestMinimumThreshold <= 0 || !image.Empty()) return true;
    const Rect r = placement.ScreenRect();
    const core::Vec2 c = r.Center();
    const float hx = r.width / 2, hy = r.height / 2;
    if (hx <= 0 || hy <= 0) return false;
    const float dx = std::fabs(p.x - c.x), dy = std::fabs(p.y - c.y);
    if (shape == DrawKind::Ellipse) return (dx * dx) / (hx * hx) + (dy * dy) / (hy * hy) <= 1;
    // The clamp keeps the corner circles within half the shorter side.
    const float radius = std::clamp(cornerRadius * std::fabs(placement.toScreen.scale.y), 0.0f, std::min(hx, hy));
    // Outside the corner squares the rectangle decides; inside one, the corner's circle.
    const float ox = dx - (hx - radius), oy = dy - (hy - radius);
    // With half sizes 50 and 20 and radius 10, an offset of (48, 18) gives ox = oy = 8; 128
    // exceeds 100, so it misses.
    if (ox <= 0 || oy <= 0) return dx <= hx && dy <= hy;
    return ox * ox + oy * oy <= radius * radius;
}

}  // namespace engine
