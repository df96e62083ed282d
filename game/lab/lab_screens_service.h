#pragma once
#include "engine/scene/behaviour.h"
#include "engine/scene/object_ref.h"
#include "game/services/lab_screens.h"

namespace game {

class House;
class PanelFormula;
class PanelLaboratory;

// The laboratory and the formula book as the other screens reach them (the main menu's first mix,
// the house screen's book, the daily reward's formula gift). It stands in the house's services
// once the laboratory's screens are built.
class LabScreensService : public engine::Behaviour, public ILabScreens {
public:
    engine::Ref<PanelFormula> formula;
    engine::Ref<PanelLaboratory> laboratory;
    engine::Ref<House> house;

    void ShowLaboratoryFor(const GrowFormula& grow) override;
    void ShowLaboratoryTutorial() override;
    void ShowFormulaBook(FormulaRarity rarity) override;
    void HideFormulaBook() override;
    bool IsLaboratoryShown() const override;
    bool IsFormulaBookShown() const override;
};

}  // namespace game
