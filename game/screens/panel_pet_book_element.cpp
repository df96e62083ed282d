/*
 * Drives one row of the pet book: two baby slots, the adult slot, and the buttons to get a second
 * animal or merge. SetupElement redraws the row from CountKind's figures, and MergeAnimals calls
 * it again once the animals have changed. Button presses count afresh instead of trusting what was
 * last drawn, then open one of the book's dialogs. The row holds a plain pointer to its formula
 * and a reference to the book, and its handlers do nothing until SetupElement has set them.
 */
#include "game/screens/panel_pet_book_element.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/screens/animal_preview.h"
#include "game/screens/panel_pet_book.h"
#include "game/screens/panel_pet_book_merge.h"
#include "game/screens/panel_pet_book_second_animal.h"
#include "game/world/developed_stage.h"
#include "game/world/game_camera.h"
#include "game/world/grow_formula.h"
#include "game/world/growing_animal.h"
#include "game/world/house.h"
#include "game/world/overlays/overlay_placement.h"

namespace game {
namespace {

// An animal without a developed stage counts as not grown up, so callers need no null test of
// their own.
bool IsGrownUp(const GrowingAnimal& animal) {
    const DevelopedStage* stage = animal.DevelopedStage();
    return stage && stage->state.CurrentStage == Stage::Upgraded;
}

void SetShown(const engine::ObjectRef& o, bool shown) {
    if (engine::SceneObject* s = o.Get()) s->SetActive(shown);
}

}  // namespace

// Takes three figures from the house's animals of this kind: owned is all of them, count only the
// developed ones that are not yet adult, and collected whether the first is an adult. With two
// developed babies and one still growing, owned is 3, count is 2 and collected is false. After a
// merge a single adult is left, giving owned 1, count 0 and collected true.
KindProgress CountKind(const House& house, const GrowFormula& formula) {
    KindProgress p;
    const std::vector<GrowingAnimal*> animals = house.GetAnimalByFormula(&formula);
    p.owned = static_cast<int>(animals.size());
    p.collected = !animals.empty() && animals.front()->IsDeveloped() && IsGrownUp(*animals.front());
    for (const GrowingAnimal* a : animals)
        if (a->IsDeveloped() && !IsGrownUp(*a)) ++p.count;
    return p;
}

void PanelPetBookElement::Awake() {
    // The row's view names its parts; references set beforehand win.
    engine::SceneObject& view = Object();
    auto part = [&](engine::ObjectRef& ref, const char* path) {
        if (engine::SceneObject* o = ref ? nullptr : view.Find(path)) ref = o->Handle();
    };
    auto text = [&](engine::Ref<engine::UIText>& ref, const char* path) {
        if (!ref) ref = FindViewPart<engine::UIText>(view, path);
    };
    auto image = [&](engine::Ref<engine::UIImage>& ref, const char* path) {
        if (!ref) ref = FindViewPart<engine::UIImage>(view, path);
    };
    auto buttons = [&](std::vector<engine::Ref<engine::UIButton>>& list, const char* path) {
        // The view is searched only when no buttons were given, and adds one at most.
        if (list.empty())
            if (auto b = FindViewPart<engine::UIButton>(view, path)) list.push_back(b);
    };
    text(petName, "Name");
    text(petCountText, "Pet2/Count/Text");
    image(pet1, "Pet1");
    image(pet2, "Pet2");
    image(petFinal, "Final");
    part(pet1CheckMarkDisabled, "Pet1/CheckDisabled");
    part(pet1CheckMarkEnabled, "Pet1/CheckEnabled");
    part(pet2CheckMarkDisabled, "Pet2/CheckDisabled");
    part(pet2CheckMarkEnabled, "Pet2/CheckEnabled");
    part(petCount, "Pet2/Count");
    part(buttonMergeDisabled, "MergeButton/Disabled");
    part(buttonMergeEnabled, "MergeButton/Enabled");
    part(growTutorialArrow, "GrowArrow");
    part(mergeTutorialArrow, "MergeArrow");
    buttons(buttonsMerge, "MergeButton");
    buttons(panelPetBookSecondAnimalButtons, "Pet2");
    if (!buttonGrow) buttonGrow = FindViewPart<engine::UIButton>(view, "Pet2/GrowButton");

    // The handler captures the index, not the button, because OnSecondAnimalPressed compares it
    // with the length of the list.
    for (std::size_t i = 0; i < panelPetBookSecondAnimalButtons.size(); ++i)
        Connect(panelPetBookSecondAnimalButtons[i], [this, i] { OnSecondAnimalPressed(i); });
    for (const auto& b : buttonsMerge) Connect(b, [this] { OnMergePressed(); });
    Connect(buttonGrow, [this] { ShowSecondAnimalOffer(); });
    std::size_t i = 0;
    // Remembers the authored opacity by position: 0 for pet1, 1 for pet2, 2 for petFinal.
    // ClearPreviews walks the slots in the same order, so the two lists must change together.
    for (const auto& slot : {pet1, pet2, petFinal}) _slotAlpha[i++] = slot ? slot->color.a : 1;
}

void PanelPetBookElement::ClearPreviews() {
    for (engine::ObjectRef& p : _previews)
        if (engine::SceneObject* o = p.Get()) GetScene().Destroy(*o);
    _previews.clear();
    std::size_t i = 0;
    for (const auto& slot : {pet1, pet2, petFinal}) {
        if (engine::UIImage* image = slot.Get()) image->color.a = _slotAlpha[i];
        // Advances for an empty slot too, which keeps the later slots matched to their own saved
        // opacity.
        ++i;
    }
}

// Can be called again on the same row: it first puts every mark, arrow and slot back to its plain
// state, then switches on what the current count earns.
void PanelPetBookElement::SetupElement(PanelPetBook& book, const GrowFormula& formula) {
    _panelPetBook = engine::MakeRef(&book);
    _formula = &formula;
    const House* house = GetHouse();
    const KindProgress kind = house ? CountKind(*house, formula) : KindProgress{};
    const int n = kind.count;
    if (engine::UIText* t = petName.Get()) t->text = formula.Name();

    SetShown(pet1CheckMarkDisabled, true);
    SetShown(pet1CheckMarkEnabled, false);
    SetShown(pet2CheckMarkDisabled, n == 0);
    SetShown(pet2CheckMarkEnabled, false);
    SetShown(growTutorialArrow, false);
    SetShown(mergeTutorialArrow, false);
    SetShown(petCount, n == 1);
    // Must come before the new previews are made, since it restores the opacity that they set to
    // 0. A slot that gets no preview this time shows its silhouette again.
    ClearPreviews();

    if (engine::UIImage* i = pet1.Get()) i->image = engine::ImageKey(formula.SilhouetteEggSprite);
    if (engine::UIImage* i = pet2.Get()) i->image = engine::ImageKey(formula.SilhouetteEggSprite);
    if (engine::UIImage* i = petFinal.Get()) i->image = engine::ImageKey(formula.SilhouetteAdultSprite);

    if (engine::UIText* t = petCountText.Get()) t->text = "1/2";
    SetShown(buttonMergeEnabled, n == 2);
    SetShown(buttonMergeDisabled, n != 2);
    if (engine::UIButton* grow = buttonGrow.Get()) grow->Object().SetActive(n == 1);

    // A preview stands in the slot instead of the silhouette.
    const std::vector<GrowingAnimal*> animals =
        house ? house->GetAnimalByFormula(&formula) : std::vector<GrowingAnimal*>{};
    auto preview = [&](const engine::Ref<engine::UIImage>& slot, PreviewLook look, std::size_t animal) {
        engine::UIImage* image = slot.Get();
        if (!image) return;
        // Hidden, not switched off: the slot's picture is what takes its button's touches.
        image->color.a = 0;
        // The index is capped at the last animal: a collected kind has one animal left, so the
        // second slot, asking for index 1, gets min(1, 0) = 0 and shows that same animal.
        GrowingAnimal* shown = animals.empty() ? nullptr : animals[std::min(animal, animals.size() - 1)];
        _previews.push_back(CreateAnimalPreview(image->Object(), formula, look, 1, shown));
    };
    const bool tutorialDone = book.TutorialFinished();
    // The collected test is needed beside the count because an adult is not counted: a merged kind
    // has n = 0 yet fills its slots.
    if (n > 0 || kind.collected) {
        preview(pet1, PreviewLook::Baby, 0);
        SetShown(pet1CheckMarkEnabled, true);
    }
    // Stays hidden while this animal is the only one in the house.
    if (!tutorialDone && n == 1 && house && house->AnimalCount() > 1) SetShown(growTutorialArrow, true);
    if (n > 1 || kind.collected) {
        preview(pet2, PreviewLook::Baby, 1);
        SetShown(pet2CheckMarkEnabled, true);
        if (!tutorialDone) SetShown(mergeTutorialArrow, true);
    }
    // The canvas keeps its width, so a row takes the same share of every screen as authored: the
    // uniform scale by the screen's shape that a height-keeping layout needs is 1 here.
    if (kind.collected) preview(petFinal, PreviewLook::Adult, 0);
}

void PanelPetBookElement::ShowSecondAnimalOffer() {
    PanelPetBook* book = _panelPetBook.Get();
    if (!book || !book->panelPetBookSecondAnimal) return;
    book->panelPetBookSecondAnimal->Show(*book, *this);
    ButtonSound();
}

void PanelPetBookElement::OnSecondAnimalPressed(std::size_t button) {
    const House* house = GetHouse();
    if (!house || !_formula) return;
    // Uses owned, which includes animals still growing, where the row's look goes by count. One
    // owned animal opens the offer for a second, even if it is not developed yet.
    const KindProgress kind = CountKind(*house, *_formula);
    if (kind.collected) return;
    if (kind.owned == 1) {
        ShowSecondAnimalOffer();
        return;
    }
    // With two or more, only the last button in the list opens the merge. A list filled from the
    // view has one entry, so its index 0 passes as 0 + 1 == 1.
    if (kind.owned >= 2 && button + 1 == panelPetBookSecondAnimalButtons.size()) {
        PanelPetBook* book = _panelPetBook.Get();
        if (!book || !book->panelPetBookMerge) return;
        book->panelPetBookMerge->Show(*book, *this);
        ButtonSound();
    }
}

void PanelPetBookElement::OnMergePressed() {
    const House* house = GetHouse();
    // The first merge button is always shown, whatever the count: three animals of a kind merge
    // too, and with fewer than two the dialog charges nothing.
    const bool shown = !buttonsMerge.empty() && buttonsMerge.front() && buttonsMerge.front()->Object().ActiveSelf();
    // A kind that is already collected cannot be merged again.
    if (!house || !_formula || !shown || CountKind(*house, *_formula).collected) return;
    PanelPetBook* book = _panelPetBook.Get();
    if (!book || !book->panelPetBookMerge) return;
    book->panelPetBookMerge->Show(*book, *this);
    ButtonSound();
}

// Keeps the kind's first animal, removes all the others and upgrades the one kept: of three
// animals, the second and third go. Returns the survivor, or nullptr with nothing changed when
// there is no house or formula or fewer than two animals. It charges nothing itself.
GrowingAnimal* PanelPetBookElement::MergeAnimals() {
    House* house = GetHouse();
    if (!house || !_formula) return nullptr;
    // A separate list of pointers, so erasing from house->Animals inside the loop does not disturb
    // the iteration.
    const std::vector<GrowingAnimal*> animals = house->GetAnimalByFormula(_formula);
    if (animals.size() < 2) return nullptr;
    GrowingAnimal* first = animals.front();
    for (std::size_t i = 1; i < animals.size(); ++i) {
        GrowingAnimal* other = animals[i];
        // Taken off the house's list before being destroyed, while the pointer comparison still
        // has a live object to match.
        std::erase_if(house->Animals, [other](const engine::Ref<GrowingAnimal>& a) { return a.Get() == other; });
        GetScene().Destroy(other->Object());
    }
    if (DevelopedStage* stage = first->DevelopedStage()) stage->UpgradeToAdultStage();
    // Redrawn only after the removals and the upgrade, so the new count is what the row shows.
    if (PanelPetBook* book = _panelPetBook.Get()) SetupElement(*book, *_formula);
    if (GameCamera* camera = GetScene().Services().Get<GameCamera>().Get()) {
        camera->SetRoom(_formula->Rarity, false);
        camera->SetTargetPos(first->Object().WorldPosition());
    }
    // The first merge ends the tutorial: this row's arrows and the house screen's arrow to the
    // book go off, and the flag keeps later setups from showing the row arrows again.
    if (house->services.screens && !house->services.screens->PetBookTutorialFinished()) {
        SetShown(growTutorialArrow, false);
        SetShown(mergeTutorialArrow, false);
        if (PanelPetBook* book = _panelPetBook.Get()) SetShown(book->petBookTutorialArrow, false);
        house->services.screens->SetPetBookTutorialFinished(true);
    }
    Play(_formula->Rarity == FormulaRarity::Legendary ? SoundType::LegendaryCreatureMerge
         : _formula->Rarity == FormulaRarity::Rare    ? SoundType::RareCreatureMerge
                                                      : SoundType::NewMergedPetFromPetBookAppear);
    return first;
}

}  // namespace game
