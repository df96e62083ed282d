/*
 * Runs the confirm dialog for a pet merge. Show hands the book and the row to the shared row
 * dialog, and Merge later reads them back through refs, so either may be gone by then. Merge
 * checks the price, lets the row do the merge, refreshes the book and takes the payment last.
 */
#include "game/screens/panel_pet_book_merge.h"

#include "engine/scene/scene.h"
#include "game/screens/panel_not_enough_currency.h"
#include "game/screens/panel_pet_book.h"
#include "game/screens/panel_pet_book_collect.h"
#include "game/screens/panel_pet_book_element.h"
#include "game/services/analytics_manager.h"
#include "game/world/grow_formula.h"
#include "game/world/house.h"

namespace game {
namespace {

constexpr float kPreviewScale = 2;

}  // namespace

void PanelPetBookMerge::Awake() {
    Connect(mergeButton, [this] { Merge(); });
    Connect(cancelButton, [this] { Close(); });
    Connect(closeButton, [this] { Close(); });
    Object().SetActive(false);
}

void PanelPetBookMerge::Show(PanelPetBook& book, PanelPetBookElement& row) { Open(book, row, kPreviewScale); }

// Coins are tested before energy, so with 400 coins and 3 energy the prompt asks for coins, while
// 600 coins and 3 energy asks for energy. Exactly 500 and 5 is enough. A shortage leaves this
// dialog open.
void PanelPetBookMerge::Merge() {
    House* house = GetHouse();
    if (!house || !_formula) return;
    if (house->wallet.Coins < kCoinsPrice || house->wallet.Energy < kEnergyPrice) {
        if (PanelNotEnoughCurrency* prompt = panelNotEnoughCurrency.Get())
            prompt->Show(house->wallet.Coins < kCoinsPrice ? CurrencyType::Coins : CurrencyType::Energy);
        ButtonSound();
        return;
    }
    PanelPetBook* book = _book.Get();
    PanelPetBookElement* row = _row.Get();
    GrowingAnimal* merged = row ? row->MergeAnimals() : nullptr;
    // The rows are reloaded even when nothing was merged, so the book shows the animals that are
    // there now.
    if (book) book->LoadElements();
    // The price buys an adult: a kind that no longer has two animals (one went meanwhile) costs nothing.
    if (merged) {
        house->RemoveCurrency(CurrencyType::Coins, kCoinsPrice, CurrencySinks::merge_animals);
        house->RemoveCurrency(CurrencyType::Energy, kEnergyPrice, CurrencySinks::merge_animals);
        if (PanelPetBookCollect* collect = book ? book->panelPetBookCollect.Get() : nullptr)
            collect->Show(*book, *merged);
        if (AnalyticsManager* analytics = AnalyticsManager::Instance(GetScene()))
            analytics->LogAnimalMerged(_formula->Name());
    }
    ButtonSound();
    Close();
}

}  // namespace game
