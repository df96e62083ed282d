/*
 * Each request is written to a shared call log in the order it came, and raises or lowers the
 * matching shown flag. Both laboratory requests raise the same flag, which none of these methods
 * lowers.
 */
#include "game/services/lab_screens.h"

#include "game/world/grow_formula.h"

namespace game {

void RecordingLabScreens::ShowLaboratoryFor(const GrowFormula& formula) {
    laboratoryShown = true;
    calls.push_back("ShowLaboratoryFor " + formula.UniqueId);
}

void RecordingLabScreens::ShowLaboratoryTutorial() {
    laboratoryShown = true;
    calls.push_back("ShowLaboratoryTutorial");
}

void RecordingLabScreens::ShowFormulaBook(FormulaRarity rarity) {
    formulaBookShown = true;
    calls.push_back("ShowFormulaBook " + std::to_string(ToInt(rarity)));
}

void RecordingLabScreens::HideFormulaBook() {
    formulaBookShown = false;
    calls.push_back("HideFormulaBook");
}

}  // namespace game
