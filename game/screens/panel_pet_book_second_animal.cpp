/*
 * Runs the offer for a second animal of a kind. Show opens the dialog for a row and writes the
 * count; from there the player either leaves for the laboratory or watches a video that adds an
 * animal. Both ways need the house and the row's formula and do nothing without them.
 */
#include "game/screens/panel_pet_book_second_animal.h"

#include <string>

#include "engine/scene/scene.h"
#include "engine/ui/ui_text.h"
#include "game/screens/panel_message_box.h"
#include "game/screens/panel_pet_book.h"
#include "game/screens/panel_pet_book_element.h"
#include "game/services/ad_policy.h"
#include "game/services/lab_screens.h"
#include "game/world/grow_formula.h"
#include "game/world/house.h"

namespace game {
namespace {

// Any value without its own case reads as "Common", so the message always has a room name.
const char* RarityName(FormulaRarity rarity) {
    switch (rarity) {
        case FormulaRarity::Rare:
            return "Rare";
        case FormulaRarity::Legendary:
            return "Legendary";
        case FormulaRarity::Common:
        default:
            return "Common";
    }
}

}  // namespace

void PanelPetBookSecondAnimal::Awake() {
    Connect(growAnotherButton, [this] { GrowAnother(); });
    Connect(get1NowButton, [this] { GetOneNow(); });
    Connect(closeButton, [this] {
        Close();
        ButtonSound();
    });
    Object().SetActive(false);
}

void PanelPetBookSecondAnimal::Show(PanelPetBook& book, PanelPetBookElement& row) {
    Open(book, row, 1);
    const House* house = GetHouse();
    // With one animal of the kind the text is "You have: 1/2".
    if (engine::UIText* t = petCountText.Get(); t && house && _formula)
        t->text = "You have: " + std::to_string(house->GetAnimalByFormula(_formula).size()) + "/2";
}

// A free nest is required first. Without one the player gets a message, and the dialog and the
// book stay open.
void PanelPetBookSecondAnimal::GrowAnother() {
    House* house = GetHouse();
    if (!house || !_formula) return;
    if (!house->GetFreeNest(_formula->Rarity)) {
        if (PanelMessageBox* box = GetScene().Services().Get<PanelMessageBox>().Get())
            box->Show("There is no free nests in " + std::string(RarityName(_formula->Rarity)) + " room!");
        return;
    }
    // The formula is bound before Close, so the laboratory call below does not depend on what
    // closing does to _formula.
    const GrowFormula& formula = *_formula;
    Close();
    if (PanelPetBook* book = _book.Get()) book->Close();
    if (house->services.lab) house->services.lab->ShowLaboratoryFor(formula);
    if (house->services.screens) house->services.screens->HideHouseScreen();
    ButtonSound();
}

void PanelPetBookSecondAnimal::GetOneNow() {
    House* house = GetHouse();
    if (!house || !_formula) return;
    if (house->services.ads)
        house->services.ads->ShowRewardedVideo(
            AdSource::PetBookGet1Animal,
            [this, alive = Lifetime(), formula = _formula] {
                if (!alive.Alive()) return;
                House* h = GetHouse();
                if (!h) return;
                // The egg goes to a free nest of its room, or waits at a spawn point when there is none.
                h->AddAnimal(formula, true);
                Play(SoundType::EggCreated);
                // The animal is added before this reload so that the rows count it; a closed book
                // is left alone.
                if (PanelPetBook* book = _book.Get(); book && book->IsShown()) book->LoadElements();
                Close();
            },
            "", false);
    ButtonSound();
}

}  // namespace game
