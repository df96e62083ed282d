#pragma once

namespace engine {
class SceneObject;
}

namespace game {

class House;

// Copies the game's screens into the house screen's layer and binds them to their views.
void BuildGameScreens(House& house, engine::SceneObject& panelHouse);

}  // namespace game
