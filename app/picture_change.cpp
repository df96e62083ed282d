#include "app/picture_change.h"

#include <algorithm>

namespace app {
namespace {

// Every field of a draw item; the sequence is left out, as it only follows from the order.
bool SameItem(const engine::DrawItem& a, const engine::DrawItem& b) {
    return a.kind == b.kind && a.space == b.space && a.image == b.image && a.text == b.text &&
           a.position == b.position && a.size == b.size && a.rotation == b.rotation && a.flipX == b.flipX &&
           a.color == b.color && a.cornerRadius == b.cornerRadius && a.sortingLayer == b.sortingLayer &&
           a.sortingOrder == b.sortingOrder;
}

}  // namespace

bool PictureChange::Update(const engine::DrawList& list, const PictureView& view) {
    const std::vector<engine::DrawItem>& items = list.Items();
    if (_known && view == _view && std::equal(items.begin(), items.end(), _items.begin(), _items.end(), SameItem))
        return false;
    _known = true;
    _view = view;
    _items = items;
    return true;
}

}  // namespace app
