#pragma once
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object_ref.h"
#include "game/world/world_types.h"

namespace game {

class House;
class PanelLaboratory;
class PanelNewFormula;
struct GrowFormula;

// The formula book: one tab per rarity, the formulas of it that can still be grown, the chosen
// one large, the grow-now button and the rarity's discover button.
class PanelFormula : public engine::Behaviour {
public:
    static constexpr int kCommonPriceEnergy = 5;
    static constexpr int kRarePriceCoins = 1000;

    engine::Ref<House> house;
    engine::Ref<PanelLaboratory> panelLaboratory;
    engine::Ref<PanelNewFormula> panelNewFormula;
    FormulaRarity selectedRarity = FormulaRarity::Common;

    void Bind();
    void Update() override;

    // From the house screen's grow button: select the rarity and open the book.
    void Show(FormulaRarity rarity);
    // Only makes the book visible with its current rarity (the cards reload, the music changes).
    void MakeVisible(bool popIn = true);
    void Hide();
    bool IsOpen() const;
    void Close();

    void ShowLaboratoryTutorial();
    void OnFormulaSelected(const GrowFormula* formula);
    void OnGrowNowSelected();
    void OnDiscoverNewFormulaButtonPressed();
    void UnlockCommonFormula();
    void UnlockRareFormula();
    void UnlockLegendaryFormula();
    bool HasFormulaWithRarity(FormulaRarity rarity) const;
    void SelectTab(FormulaRarity rarity);

    // Opens the laboratory for `formula` (the book and the recipe arrow hidden).
    void OpenLaboratory(const GrowFormula* formula);
    void ShowMessage(const std::string& text);
    static std::string NoFreeNestMessage(FormulaRarity rarity);

    const GrowFormula* Chosen() const { return _chosen; }
    const std::vector<const GrowFormula*>& Cards() const { return _cards; }

private:
    void LoadCards();
    void RemoveCards();
    void LayOutCards(engine::SceneObject* list);
    void UpdateCategoryButtons();
    void UnlockPaidFormula(FormulaRarity rarity);
    void PlayButton();

    std::vector<const GrowFormula*> _cards;
    std::vector<engine::ObjectRef> _cardViews;
    const GrowFormula* _chosen = nullptr;
};

}  // namespace game
