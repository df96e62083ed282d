#pragma once
#include "engine/scene/component_factory.h"

namespace game {

// Registers every house item type ("HouseCouch", "HouseFridge", "MovableInteractionObject"...) so
// that rooms can be furnished from content. Each reads the item's authored values: its id and
// shop values, its seat and need for the items animals sit on, its sounds by SoundType name, and
// its parts (child objects) by path from the item; a part left out is the first one found.
void RegisterItemComponents(engine::ComponentFactory& components);

}  // namespace game
