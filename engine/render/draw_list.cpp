#include "engine/render/draw_list.h"

#include <algorithm>
#include <tuple>

namespace engine {

void DrawList::Sort() {
    std::stable_sort(_items.begin(), _items.end(), [](const DrawItem& a, const DrawItem& b) {
        // Larger depth is farther from the camera and drawn first.
        return std::make_tuple(a.space, a.sortingLayer, a.sortingOrder, -a.position.z, a.sequence) <
               std::make_tuple(b.space, b.sortingLayer, b.sortingOrder, -b.position.z, b.sequence);
    });
}

}  // namespace engine
