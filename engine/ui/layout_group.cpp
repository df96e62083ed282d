/*
 * Lays out an object's children in a row or column. Members measures the children that take part
 * inside the padded rectangle from Inner; Arrange turns those sizes into rectangles, and Fit uses
 * the same sizes to resize the group itself. Both work on a main axis along the direction and do
 * not change any object.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// 0, 0.5 or 1 across and down for each alignment.
core::Vec2 AlignmentPoint(ChildAlignment a) {
    // Relies on the enum listing three columns per row: MiddleRight is 5, so 5 % 3 = 2 gives 1
    // across and 5 / 3 = 1 gives 0.5 down.
    const int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

}  // namespace

Rect LayoutGroup::Inner(const Rect& own) const {
    // Padding larger than the rectangle leaves a size of 0, never a negative one.
    return {own.x + padding.left, own.y + padding.top, std::max(0.0f, own.width - padding.left - padding.right),
            std::max(0.0f, own.height - padding.top - padding.bottom)};
}

std::vector<LayoutGroup::Member> LayoutGroup::Members(const Rect& inner) const {
    std::vector<Member> members;
    const auto& children = Object().Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const SceneObject* child = children[i];
        if (child->IsDestroyed() || !child->ActiveSelf()) continue;
        const auto* rect = child->GetComponent<RectTransform>();
        if (!rect) continue;
        // The index is the place among all children, skipped ones included, so that Arrange fills
        // the right slot.
        members.push_back({i, rect->ComputeRect(inner).Size()});
    }
    return members;
}

std::vector<std::optional<Rect>> LayoutGroup::Arrange(const Rect& own) const {
    std::vector<std::optional<Rect>> out(Object().Children().size());
    const Rect inner = Inner(own);
    std::vector<Member> members = Members(inner);
    // Must come before size() - 1 below, which would wrap around for an empty list.
    if (members.empty()) return out;
    const bool across = direction == LayoutDirection::Horizontal;
    const float room = across ? inner.width : inner.height;
    const float cross = across ? inner.height : inner.width;
    const bool expandMain = across ? childForceExpandWidth : childForceExpandHeight;
    const bool expandCross = across ? childForceExpandHeight : childForceExpandWidth;

    float total = spacing * static_cast<float>(members.size() - 1);
    for (const Member& m : members) total += across ? m.size.x : m.size.y;
    const float spare = room - total;
    // With room 300, children of 100 and 60 and spacing 10, the total is 170 and the spare 130, so
    // each child grows by 65: 165 + 10 + 125 = 300.
    const float grow = expandMain && spare > 0 ? spare / static_cast<float>(members.size()) : 0;
    // The row is now full, so the alignment offset below becomes 0.
    if (grow > 0) total = room;

    const core::Vec2 align = AlignmentPoint(childAlignment);
    const float alignMain = across ? align.x : align.y;
    const float alignCross = across ? align.y : align.x;
    // If the children need more than the room, the offset is negative: centred rows spill over
    // both ends, and rows aligned to the far end spill over the start.
    float at = (across ? inner.x : inner.y) + (room - total) * alignMain;
    for (const Member& m : members) {
        float length = (across ? m.size.x : m.size.y) + grow;
        float side = expandCross ? cross : (across ? m.size.y : m.size.x);
        const float sideAt = (across ? inner.y : inner.x) + (cross - side) * alignCross;
        out[m.index] = across ? Rect{at, sideAt, length, side} : Rect{sideAt, at, side, length};
        at += length + spacing;
    }
    return out;
}

Rect LayoutGroup::Fit(const Rect& own, core::Vec2 pivot) const {
    if (!fitContent) return own;
    const bool across = direction == LayoutDirection::Horizontal;
    std::vector<Member> members = Members(Inner(own));
    // With no children only the padding remains.
    float total = members.empty() ? 0 : spacing * static_cast<float>(members.size() - 1);
    for (const Member& m : members) total += across ? m.size.x : m.size.y;
    Rect fitted = own;
    if (across) {
        fitted.width = padding.left + padding.right + total;
        // Keeps the pivot point in place: growing from 200 to 300 with pivot 0.5 moves x by -50.
        fitted.x = own.x + (own.width - fitted.width) * pivot.x;
    } else {
        fitted.height = padding.top + padding.bottom + total;
        fitted.y = own.y + (own.height - fitted.height) * pivot.y;
    }
    return fitted;
}

}  // namespace engine
