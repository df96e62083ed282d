/*
 * Gives graphics their common ground: Item turns a placement into a screen-space draw item for the
 * subclass to complete, and HitTest accepts every point unless overridden.
 */
#include "engine/ui/ui_graphic.h"

#include "engine/ui/ui_tree.h"

namespace engine {

bool UIGraphic::HitTest(const UIPlacement&, core::Vec2) const { return true; }

DrawItem UIGraphic::Item(DrawKind kind, const UIPlacement& placement, const UIDrawContext& context) const {
    DrawItem item;
    item.kind = kind;
    item.space = DrawSpace::Screen;
    const Rect r = placement.ScreenRect();
    // Only the centre is turned; the size stays unrotated, and the item's rotation carries the
    // angle.
    const core::Vec2 c = placement.Turned(r.Center());
    item.position = {c.x, c.y, 0};
    item.rotation = placement.turnDegrees;
    item.size = r.Size();
    item.color = color;
    item.color.a *= placement.alpha;
    item.sortingLayer = context.sortingLayer;
    item.sortingOrder = context.sortingOrder;
    if (placement.clip)
        item.clip =
            DrawRect{{placement.clip->x, placement.clip->y}, {placement.clip->Right(), placement.clip->Bottom()}};
    return item;
}

}  // namespace engine
