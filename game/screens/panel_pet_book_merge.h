#pragma once
#include "game/screens/screen_panel.h"

namespace game {

class PanelNotEnoughCurrency;
class PanelPetBook;
class PanelPetBookElement;
struct GrowFormula;

// Confirms a kind's merge, for 500 coins and 5 energy.
class PanelPetBookMerge : public ScreenPanel {
public:
    static constexpr int kCoinsPrice = 500;
    static constexpr int kEnergyPrice = 5;

    engine::ObjectRef content, animalIconParent;
    engine::Ref<engine::UIButton> mergeButton, cancelButton, closeButton;
    engine::Ref<PanelNotEnoughCurrency> panelNotEnoughCurrency;

    void Awake() override;
    void OnDisable() override;

    void Show(PanelPetBook& book, PanelPetBookElement& row);
    void Close();
    bool IsShown() const;
    const GrowFormula* Formula() const { return _formula; }
    void Merge();

private:
    engine::Ref<PanelPetBook> _book;
    engine::Ref<PanelPetBookElement> _row;
    const GrowFormula* _formula = nullptr;
    engine::ObjectRef _preview;
};

}  // namespace game
