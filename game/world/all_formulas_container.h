#pragma once
#include <string>
#include <vector>

#include "game/world/grow_formula.h"

namespace game {

// The game's one catalogue. Entries are addressed by pointer: the catalogue outlives every scene,
// so formulas compare by identity.
class AllFormulasContainer {
public:
    // Order matters: the first is the laboratory tutorial's formula, and the next formula to
    // discover of a rarity is its first entry not yet unlocked.
    std::vector<GrowFormula> formulas;
    std::vector<FormulaElementIcon> formulaElementIcons;

    // The first formula with this id, or null with the warning "Formula with id <id> do not exist!".
    const GrowFormula* GetFormulaByUniqueId(const std::string& uniqueId) const;
    // A copy of the first icon of the feature, or the all-zero record (an invisible icon).
    FormulaElementIcon GetElementIcon(FormulaFeature formulaFeature) const;
};

}  // namespace game
