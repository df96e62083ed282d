/*
 * Opens the dialog for a row of the book and gives it a preview object. Open is the entry for
 * derived dialogs; Close just deactivates the object, and OnDisable destroys the preview and
 * empties its reference so that the next Open can make a new one.
 */
#include "game/screens/pet_book_row_dialog.h"

#include <vector>

#include "engine/scene/scene.h"
#include "game/screens/animal_preview.h"
#include "game/screens/panel_pet_book.h"
#include "game/screens/panel_pet_book_element.h"
#include "game/world/house.h"

namespace game {

void PetBookRowDialog::OnDisable() {
    if (engine::SceneObject* p = _preview.Get()) GetScene().Destroy(*p);
    _preview.Reset();
}

void PetBookRowDialog::Open(PanelPetBook& book, PanelPetBookElement& row, float previewScale) {
    _book = engine::MakeRef(&book);
    _row = engine::MakeRef(&row);
    _formula = row.Formula();
    Object().SetActive(true);
    PopIn(content.Get());
    House* house = GetHouse();
    engine::SceneObject* parent = animalIconParent.Get();
    // Without a parent, house or formula the dialog still opens, only with no baby. A preview
    // already there is kept, so two never stack up.
    if (!parent || !house || !_formula || _preview) return;
    const std::vector<GrowingAnimal*> animals = house->GetAnimalByFormula(_formula);
    _preview = CreateAnimalPreview(*parent, *_formula, PreviewLook::Baby, previewScale,
                                   animals.empty() ? nullptr : animals.front(), "HATCH IDLE");
}

void PetBookRowDialog::Close() { Object().SetActive(false); }

bool PetBookRowDialog::IsShown() const { return Object().ActiveInHierarchy(); }

}  // namespace game
