#pragma once
#include "game/screens/screen_panel.h"

namespace game {

class PanelPetBook;
class PanelPetBookElement;
struct GrowFormula;

// A small dialog of the pet book opened for one of its rows: it keeps the book and the kind, pops
// in with a baby of the kind playing "HATCH IDLE", and lets the preview go when it hides.
class PetBookRowDialog : public ScreenPanel {
public:
    engine::ObjectRef content, animalIconParent;

    void OnDisable() override;

    void Close();
    bool IsShown() const;
    const GrowFormula* Formula() const { return _formula; }

protected:
    void Open(PanelPetBook& book, PanelPetBookElement& row, float previewScale);

    engine::Ref<PanelPetBook> _book;
    engine::Ref<PanelPetBookElement> _row;
    const GrowFormula* _formula = nullptr;
    engine::ObjectRef _preview;
};

}  // namespace game
