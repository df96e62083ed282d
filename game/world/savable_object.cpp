#include "game/world/savable_object.h"

#include "engine/scene/scene_object.h"
#include "game/world/execution_order.h"

namespace game {

int SavableObject::ExecutionOrder() const { return kItemsOrder; }

void SavableObject::Start() {
    if (SoldInTheShop && !state.Unlocked) Object().SetActive(false);
}

}  // namespace game
