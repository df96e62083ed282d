#pragma once

namespace engine {
class SceneObject;
}

namespace game {

class House;
class PanelMessageBox;
class PanelNotEnoughCurrency;
class PanelPetBook;

// Copies the pet book and its three dialogs into the house screen's layer, under the prompts
// they open, and binds them to their views.
PanelPetBook& BuildPetBook(House& house, engine::SceneObject& panelHouse, PanelNotEnoughCurrency& notEnoughCurrency,
                           PanelMessageBox& messageBox);

}  // namespace game
