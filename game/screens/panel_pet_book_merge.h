/*
 * Declares the merge dialog, which adds its buttons, its price and a shortage prompt to the row
 * dialog it derives from.
 */
#pragma once
#include "game/screens/pet_book_row_dialog.h"

namespace game {

class PanelNotEnoughCurrency;
class PanelPetBook;
class PanelPetBookElement;

// Confirms a kind's merge, for 500 coins and 5 energy.
class PanelPetBookMerge : public PetBookRowDialog {
public:
    // Both prices must be covered before either is taken.
    static constexpr int kCoinsPrice = 500;
    static constexpr int kEnergyPrice = 5;

    engine::Ref<engine::UIButton> mergeButton, cancelButton, closeButton;
    engine::Ref<PanelNotEnoughCurrency> panelNotEnoughCurrency;

    void Awake() override;

    void Show(PanelPetBook& book, PanelPetBookElement& row);
    void Merge();
};

}  // namespace game
