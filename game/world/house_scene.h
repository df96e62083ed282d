#pragma once
#include "engine/scene/scene.h"
#include "game/world/game_content.h"
#include "game/world/house_saver.h"
#include "game/world/house_services.h"

namespace game {

class GrowingAnimal;

// Builds the game scene from the content: the camera, the house with its rooms and nests, the
// screen layers of the overlays and the save keeper. Call inside Engine::LoadScene.
void BuildHouseScene(engine::Scene& scene, const GameContent& content, const HouseServices& services,
                     ISaveStore& saveStore, platform::IStoredSettings& settings);

// Copies a formula's animal template into the scene: the animal, its developed stage with a hit
// box, and its three looks.
GrowingAnimal& InstantiateAnimal(engine::Scene& scene, const GrowFormula& formula, engine::SceneObject* parent);

}  // namespace game
