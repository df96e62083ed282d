#pragma once
#include <cstdint>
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
    Text = 3,         // `text` centred on `position`, `size.y` is the line height
};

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
