/*
 * Forwards calls from other screens to the formula book and the laboratory. A panel that cannot be
 * reached turns a show or hide into nothing and an "is shown" question into false.
 */
#include "game/lab/lab_screens_service.h"

#include "game/lab/panel_formula.h"
#include "game/lab/panel_laboratory.h"
#include "game/world/house.h"

namespace game {

void LabScreensService::ShowLaboratoryFor(const GrowFormula& grow) {
    if (PanelLaboratory* lab = laboratory.Get()) {
        // The formula is chosen first, so the selection is already made when Show runs.
        lab->SetSelectedFormula(&grow);
        lab->Show();
    }
}

void LabScreensService::ShowLaboratoryTutorial() {
    if (PanelFormula* book = formula.Get()) book->ShowLaboratoryTutorial();
}

void LabScreensService::ShowFormulaBook(FormulaRarity rarity) {
    PanelFormula* book = formula.Get();
    if (!book) return;
    // A house without animals has no formula to pick yet: its book is the very first mix.
    const House* h = house.Get();
    // Without a house the animal count is unknown, and the book opens at the rarity asked for.
    if (h && h->AnimalCount() == 0)
        book->ShowLaboratoryTutorial();
    else
        book->Show(rarity);
}

void LabScreensService::HideFormulaBook() {
    if (PanelFormula* book = formula.Get()) book->Hide();
}

bool LabScreensService::IsLaboratoryShown() const {
    const PanelLaboratory* lab = laboratory.Get();
    return lab && lab->IsOpen();
}

bool LabScreensService::IsFormulaBookShown() const {
    const PanelFormula* book = formula.Get();
    return book && book->IsOpen();
}

}  // namespace game
