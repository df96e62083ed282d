#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"

namespace game {

class House;
struct GrowFormula;

// Small helpers the lab's screens share to reach the parts of their views by path. A missing
// part (a test house without authored views) is simply absent.
void ShowPart(engine::SceneObject& view, std::string_view path, bool shown);
bool PartShown(const engine::SceneObject& view, std::string_view path);
void SetPartText(engine::SceneObject& view, std::string_view path, const std::string& text);
// Runs `onClick` when the button at `path` is clicked; nothing when there is no such button.
void OnButtonClick(engine::SceneObject& view, std::string_view path, std::function<void()> onClick);
void SetButtonInteractable(engine::SceneObject& view, std::string_view path, bool interactable);
void SetPartColor(engine::SceneObject& view, std::string_view path, core::Color color);
void SetPartImage(engine::SceneObject& view, std::string_view path, const std::string& image);
// The pop-in of the lab's dialogs: from nothing to 1.2 × `scale` in 0.3 s, then to `scale` in 0.25 s.
void PopIn(engine::SceneObject& body, float scale = 1);

// A formula card's authored width, kept the first time it shows a formula.
class FormulaCardWidth : public engine::Behaviour {
public:
    static constexpr float kWideExtra = 100;  // a card of four or more features is this much wider
    float authored = 0;
};

// A formula card: the animal when the house has one of its kind (else a question mark and the
// "new" sticker), and the recipe's features in their slots with plus signs between them; a card
// of four or more features is 100 wider than authored.
void SetupFormulaCard(engine::SceneObject& card, const GrowFormula* formula, const House& house);

}  // namespace game
