/*
 * Both lookups scan from the front, so cost grows with the catalogue. The formula pointer leads
 * into the vector itself: growing or reordering it after a lookup would break pointers already
 * given out.
 */
#include "game/world/all_formulas_container.h"

#include "core/log.h"

namespace game {

const GrowFormula* AllFormulasContainer::GetFormulaByUniqueId(const std::string& uniqueId) const {
    for (const auto& f : formulas)
        if (f.UniqueId == uniqueId) return &f;
    core::Log::Warning("Formula with id " + uniqueId + " do not exist!");
    return nullptr;
}

FormulaElementIcon AllFormulasContainer::GetElementIcon(FormulaFeature formulaFeature) const {
    for (const auto& icon : formulaElementIcons)
        if (icon.formulaFeature == formulaFeature) return icon;
    return {};
}

}  // namespace game
