#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/math.h"
#include "engine/render/image_key.h"

namespace engine {

// Where an item's coordinates live: the world (through the main camera) or the screen
// (logical pixels, origin top-left, y down).
enum class DrawSpace : std::uint8_t { World = 0, Screen = 1 };

enum class DrawKind : std::uint8_t {
    Image = 0,        // a picture from content, `image` is its key
    RoundedRect = 1,  // a filled rounded rectangle, `cornerRadius` in the item's units
    Ellipse = 2,      // a filled ellipse inside `size`
    Text = 3,         // one line of `text` placed by `textAlign` at `position`, `size.y` is the line height
};

// How much of an item shows. Directions are as seen on the screen: `Top` is up, `clockwise` turns
// the way a clock's hands do. Horizontal fills grow from `Left` or `Right`, vertical ones from
// `Bottom` or `Top`; a radial fill sweeps about the item's centre from the `origin` side, with the
// angle measured in the item's box (a quarter always reaches a corner's diagonal).
enum class FillMethod : std::uint8_t { None = 0, Horizontal = 1, Vertical = 2, Radial360 = 3 };
enum class FillOrigin : std::uint8_t { Bottom = 0, Right = 1, Top = 2, Left = 3 };
struct DrawFill {
    FillMethod method = FillMethod::None;
    float amount = 1;  // 0..1: 0 shows nothing, 1 the whole item
    bool clockwise = true;
    FillOrigin origin = FillOrigin::Top;
    bool operator==(const DrawFill&) const = default;
};

// An axis-aligned rectangle in an item's own space (logical pixels for screen items, world units
// for world items), by its two corners: `min` has the smaller x and y.
struct DrawRect {
    core::Vec2 min, max;
    bool Contains(core::Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const DrawRect&) const = default;
};

// Where a text item's `position` lies on its line: the centre, or the start or end of the line.
enum class TextAlign : std::uint8_t { Center = 0, Left = 1, Right = 2 };

// One thing to draw. Positions are the item's centre; sizes are full extents.
struct DrawItem {
    DrawKind kind = DrawKind::Image;
    DrawSpace space = DrawSpace::World;
    ImageKey image;
    std::string text;
    core::Vec3 position;
    core::Vec2 size{1, 1};
    float rotation = 0;  // degrees, counter-clockwise
    bool flipX = false;
    core::Color color;
    float cornerRadius = 0;
    TextAlign textAlign = TextAlign::Center;
    DrawFill fill;
    // Drawn only inside `clip` (a scrolling list's items), and only outside `maskOutside` (a
    // creature sitting in a bathtub hides behind its rim). Both in the item's own space.
    std::optional<DrawRect> clip;
    std::optional<DrawRect> maskOutside;
    int sortingLayer = 0;
    int sortingOrder = 0;
    std::uint64_t sequence = 0;  // tie-breaker: order of submission
};

// The frame's picture as data: the scene fills it, a backend draws it, the headless build ignores it.
class DrawList {
public:
    void Add(DrawItem item) {
        item.sequence = _items.size();
        _items.push_back(std::move(item));
    }
    // World items first (by layer, order, then farther depth first), then screen items likewise.
    void Sort();
    const std::vector<DrawItem>& Items() const { return _items; }
    void Clear() { _items.clear(); }
    bool Empty() const { return _items.empty(); }

private:
    std::vector<DrawItem> _items;
};

}  // namespace engine
