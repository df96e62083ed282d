#pragma once
#include <algorithm>

#include "core/math.h"

namespace engine {

// A rectangle of the screen interface: `x`, `y` its top-left corner, y growing downwards, as on
// the screen.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr float Left() const { return x; }
    constexpr float Top() const { return y; }
    constexpr float Right() const { return x + width; }
    constexpr float Bottom() const { return y + height; }
    constexpr core::Vec2 Size() const { return {width, height}; }
    constexpr core::Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    // The point at `normalized` (0,0 the top-left corner, 1,1 the bottom-right one).
    constexpr core::Vec2 PointAt(core::Vec2 normalized) const {
        return {x + width * normalized.x, y + height * normalized.y};
    }
    // Edges count as inside.
    constexpr bool Contains(core::Vec2 p) const { return p.x >= x && p.x <= Right() && p.y >= y && p.y <= Bottom(); }
    // The overlap; empty (zero size) when there is none.
    Rect Intersect(const Rect& o) const {
        const float left = std::max(x, o.x), top = std::max(y, o.y);
        const float right = std::min(Right(), o.Right()), bottom = std::min(Bottom(), o.Bottom());
        return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
