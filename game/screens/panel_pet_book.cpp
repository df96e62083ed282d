/*
 * Lists the animal kinds of one rarity as rows built from a view template, with three tabs to
 * change the rarity. Showing the book activates its object, and OnEnable then picks the rarity and
 * builds the rows; hiding it lets OnDisable destroy them and close the three dialogs that sit over
 * it. A tab press rebuilds the whole list, so pointers to rows do not outlive a change of tab.
 * Opening and closing also tell the ad service which banner situation applies.
 */
#include "game/screens/panel_pet_book.h"

#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "game/screens/panel_pet_book_collect.h"
#include "game/screens/panel_pet_book_element.h"
#include "game/screens/panel_pet_book_merge.h"
#include "game/screens/panel_pet_book_second_animal.h"
#include "game/services/ad_policy.h"
#include "game/services/analytics_manager.h"
#include "game/world/game_camera.h"
#include "game/world/house.h"

namespace game {

void PanelPetBook::Awake() {
    GetScene().Services().Set<PanelPetBook>(engine::MakeRef(this));
    Connect(commonButton, [this] { SelectRarity(FormulaRarity::Common); });
    Connect(rareButton, [this] { SelectRarity(FormulaRarity::Rare); });
    Connect(legendaryButton, [this] { SelectRarity(FormulaRarity::Legendary); });
    Connect(closeButton, [this] {
        Close();
        ButtonSound();
    });
    Object().SetActive(false);
}

void PanelPetBook::OnDestroy() {
    GetScene().Services().Clear<PanelPetBook>(this);
    ScreenPanel::OnDestroy();
}

void PanelPetBook::Show() {
    Object().SetActive(true);
    House* house = GetHouse();
    if (house && house->services.ads) house->services.ads->UpdateBannerOnAction(BannerActionType::ShowPetBook);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance(GetScene()))
        analytics->LogMenuOpened(MenuNames::petbook_menu);
}

void PanelPetBook::Close() {
    Object().SetActive(false);
    House* house = GetHouse();
    if (house && house->services.ads) house->services.ads->UpdateBannerOnAction(BannerActionType::ShowHouse);
}

bool PanelPetBook::IsShown() const { return Object().ActiveInHierarchy(); }

bool PanelPetBook::TutorialFinished() const {
    // False when the house or its screens service is absent, so rows treat the tutorial as still
    // running.
    const House* house = GetHouse();
    return house && house->services.screens && house->services.screens->PetBookTutorialFinished();
}

void PanelPetBook::OnEnable() {
    const GameCamera* camera = GetScene().Services().Get<GameCamera>().Get();
    // The book opens on the rarity of the room in view rather than the tab last used, and on
    // Common when no room is known.
    _selectedRarity = camera && camera->CurrentRoomData ? camera->CurrentRoomData->roomRarity : FormulaRarity::Common;
    LoadElements();
    Play(SoundType::OpenPetBook);
}

void PanelPetBook::OnDisable() {
    DestroyElements();
    // These dialogs work on a row or the book itself, so they must not stay open once the rows are
    // destroyed.
    if (PanelPetBookSecondAnimal* d = panelPetBookSecondAnimal.Get()) d->Close();
    if (PanelPetBookMerge* d = panelPetBookMerge.Get()) d->Close();
    if (PanelPetBookCollect* d = panelPetBookCollect.Get()) d->Close();
}

void PanelPetBook::SelectRarity(FormulaRarity rarity) {
    _selectedRarity = rarity;
    LoadElements();
    ButtonSound();
}

void PanelPetBook::DestroyElements() {
    for (auto it = _elements.rbegin(); it != _elements.rend(); ++it)
        if (PanelPetBookElement* row = it->Get()) GetScene().Destroy(row->Object());
    _elements.clear();
}

void PanelPetBook::LoadElements() {
    // Clearing first makes repeated calls safe to chain: a second load replaces the rows instead
    // of doubling them.
    DestroyElements();
    House* house = GetHouse();
    if (house && house->allFormulasContainer)
        for (const GrowFormula& formula : house->allFormulasContainer->formulas) {
            if (formula.Rarity != _selectedRarity) continue;
            engine::SceneObject& view = house->CreateView(elementTemplate, elementParent);
            // Named for its kind, so a script can press a row's buttons by their path.
            view.SetName(formula.UniqueId);
            auto* row = view.GetComponent<PanelPetBookElement>();
            // The template may come without the row component; it is then added here.
            if (!row) row = &view.AddComponent<PanelPetBookElement>();
            // The row keeps the address of this formula, so it must be the container's own element
            // and not a copy, and the container must outlive the row.
            row->SetupElement(*this, formula);
            view.SetActive(true);
            _elements.push_back(engine::MakeRef(row));
        }
    PlaceTabs();
}

void PanelPetBook::PlaceTabs() {
    const std::pair<const engine::Ref<engine::UIButton>*, FormulaRarity> tabs[] = {
        {&commonButton, FormulaRarity::Common},
        {&rareButton, FormulaRarity::Rare},
        {&legendaryButton, FormulaRarity::Legendary}};
    // With the default heights and Rare selected, the rare tab goes to y = -842 and the other two
    // to -812, so the chosen tab stands 30 higher.
    for (const auto& [tab, rarity] : tabs)
        if (engine::UIButton* b = tab->Get())
            if (auto* rect = b->Object().GetComponent<engine::RectTransform>())
                // The canvas's y grows downwards; the heights are measured up.
                rect->anchoredPosition.y = -(rarity == _selectedRarity ? selectedButtonHeight : unselectedButtonHeight);
}

// Searches only the rows now loaded, so a kind of another rarity gives nullptr.
PanelPetBookElement* PanelPetBook::ElementOf(const std::string& formulaId) const {
    for (const auto& ref : _elements)
        if (PanelPetBookElement* row = ref.Get(); row && row->Formula() && row->Formula()->UniqueId == formulaId)
            return row;
    return nullptr;
}

}  // namespace game
