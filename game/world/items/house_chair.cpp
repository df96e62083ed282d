/*
 * Looks up its sprite only when none is assigned, and sorts exactly at that sprite's order.
 */
#include "game/world/items/house_chair.h"

#include "game/world/items/item_looks.h"

namespace game {

void HouseChair::Awake() {
    SavableObject::Awake();
    if (!spriteRenderer) spriteRenderer = FindPart<engine::SpriteRenderer>(Object());
}

int HouseChair::GetSortingOrder() { return OrderOf(spriteRenderer.Get()); }

}  // namespace game
