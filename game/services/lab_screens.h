#pragma once
#include <string>
#include <vector>

#include "game/world/world_types.h"

namespace game {

struct GrowFormula;

// The laboratory and the formula book as the other screens reach them: the pet book, the daily
// reward and the main menu open them through this, whichever of the two lands first.
class ILabScreens {
public:
    virtual ~ILabScreens() = default;
    // Selects `formula` in the laboratory and shows it.
    virtual void ShowLaboratoryFor(const GrowFormula& formula) = 0;
    // The first-time laboratory of a new game.
    virtual void ShowLaboratoryTutorial() = 0;
    virtual void ShowFormulaBook(FormulaRarity rarity) = 0;
    virtual void HideFormulaBook() = 0;
    virtual bool IsLaboratoryShown() const = 0;
    virtual bool IsFormulaBookShown() const = 0;
};

// Keeps what was asked until the laboratory exists.
class RecordingLabScreens : public ILabScreens {
public:
    void ShowLaboratoryFor(const GrowFormula& formula) override;
    void ShowLaboratoryTutorial() override;
    void ShowFormulaBook(FormulaRarity rarity) override;
    void HideFormulaBook() override;
    bool IsLaboratoryShown() const override { return laboratoryShown; }
    bool IsFormulaBookShown() const override { return formulaBookShown; }

    bool laboratoryShown = false, formulaBookShown = false;
    std::vector<std::string> calls;
};

}  // namespace game
