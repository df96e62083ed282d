#pragma once
#include <string>

#include "engine/scene/component_factory.h"
#include "game/world/world_types.h"

namespace game {

// What a nest is made from: its id in saved games, its room and the side of its need bubble.
struct HouseNestDef {
    std::string UniqueId;
    FormulaRarity room = FormulaRarity::Common;
    int emoticonsPanelDirection = -1;
};

// The parts of an animal carry no authored values of their own: the formula fills them in.
struct GrowingAnimalDef {};
struct DevelopedStageDef {};

// Registers the house's component types ("HouseNest", "GrowingAnimal", "DevelopedStage" and the
// items) so that
// definitions, written in code or read from content, can name them. Registering again replaces.
void RegisterHouseComponents(engine::ComponentFactory& components);

}  // namespace game
