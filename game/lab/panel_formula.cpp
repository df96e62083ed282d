/*
 * Runs the formula book: it lists the unlocked formulas of one rarity that can still be grown,
 * sends the chosen one to the laboratory and leads the player to new formulas through energy,
 * coins or a video. LoadCards is the hub, rebuilding the card list, the card views and the choice
 * from the house's data whenever the book appears, the tab changes or a paid unlock succeeds. A
 * click on a card only moves the choice and its marks. Every handler works from selectedRarity, so
 * that field has to be set before the cards are loaded. Hide takes the book away without touching
 * music or banner, while Close also gives both back to the house.
 */
#include "game/lab/panel_formula.h"

#include <algorithm>
#include <cctype>

#include "core/log.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/rect_transform.h"
#include "game/lab/lab_parts.h"
#include "game/lab/panel_laboratory.h"
#include "game/lab/panel_new_formula.h"
#include "game/services/ad_policy.h"
#include "game/services/analytics_manager.h"
#include "game/services/sound_player.h"
#include "game/world/developed_stage.h"
#include "game/world/growing_animal.h"
#include "game/world/house.h"

namespace game {
namespace {
// Used only as a ratio: the chosen tab is scaled by 310 / 290, about 1.07, and neither number is
// set as a height.
constexpr float kSelectedButtonHeight = 310, kUnselectedButtonHeight = 290;
constexpr float kCardGap = 20;

const char* RarityName(FormulaRarity r) {
    switch (r) {
        case FormulaRarity::Common:
            return "Common";
        case FormulaRarity::Rare:
            return "Rare";
        case FormulaRarity::Legendary:
            return "Legendary";
    }
    // Reached only by a value that none of the cases names; it then reads as Common.
    return "Common";
}

std::string Lower(std::string s) {
    // The cast to unsigned char matters because tolower is undefined for a negative char other
    // than EOF.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

const char* TabPath(FormulaRarity r) {
    return r == FormulaRarity::Common ? "Content/CommonButton"
           : r == FormulaRarity::Rare ? "Content/RareButton"
                                      : "Content/LegendaryButton";
}
const char* DiscoverPath(FormulaRarity r) {
    return r == FormulaRarity::Common ? "Content/DiscoverCommonButton"
           : r == FormulaRarity::Rare ? "Content/DiscoverRareButton"
                                      : "Content/DiscoverLegendaryButton";
}
// Bind and UpdateCategoryButtons walk this list, so a rarity left out of it gets neither click
// handlers nor tab updates.
constexpr FormulaRarity kRarities[] = {FormulaRarity::Common, FormulaRarity::Rare, FormulaRarity::Legendary};
}  // namespace

std::string PanelFormula::NoFreeNestMessage(FormulaRarity rarity) {
    return std::string("There is no free nests in ") + RarityName(rarity) + " room!";
}

void PanelFormula::Bind() {
    engine::SceneObject& view = Object();
    for (FormulaRarity r : kRarities) {
        // The loop variable is captured by value, since the click comes long after the loop has
        // ended.
        OnButtonClick(view, TabPath(r), [this, r] { SelectTab(r); });
        // No rarity is captured here: the handler reads selectedRarity, which matches the button
        // because UpdateCategoryButtons shows only the selected rarity's discover button.
        OnButtonClick(view, DiscoverPath(r), [this] { OnDiscoverNewFormulaButtonPressed(); });
    }
    OnButtonClick(view, "Content/GrowNowButton", [this] { OnGrowNowSelected(); });
    OnButtonClick(view, "Content/CloseButton", [this] { Close(); });
    OnButtonClick(view, "MessageBox/Box/OkButton", [this] {
        PlayButton();
        ShowPart(Object(), "MessageBox", false);
    });
}

void PanelFormula::PlayButton() {
    if (house && house->services.sounds) house->services.sounds->PlaySound(SoundType::GenericMenuButton1);
}

bool PanelFormula::IsOpen() const { return Object().ActiveSelf(); }

// Hide is used and not Close, because Close would bring up the house screen and switch the music
// back, although the screens have already moved on.
void PanelFormula::Update() {
    // Adding an animal closes the book through the house's screens.
    if (IsOpen() && house && house->services.screens && !house->services.screens->IsFormulaBookOpen()) Hide();
}

void PanelFormula::Show(FormulaRarity rarity) {
    selectedRarity = rarity;
    UpdateCategoryButtons();
    MakeVisible();
    if (panelLaboratory) panelLaboratory->ShowRecipeArrow(false);
    if (house && house->services.ads) house->services.ads->UpdateBannerOnAction(BannerActionType::HideHouse);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance(GetScene()))
        analytics->LogMenuOpened(MenuNames::petrecipies_menu);
}

void PanelFormula::MakeVisible(bool popIn) {
    // The screens must report the book as open by the next Update; an active panel whose book is
    // not open is hidden there.
    if (house && house->services.screens) house->services.screens->ShowFormulaBook();
    Object().SetActive(true);
    ShowPart(Object(), "MessageBox", false);
    UpdateCategoryButtons();
    LoadCards();
    // With no animals, or no house, the close button is gone and the arrow points at the grow
    // button. SelectTab, OnFormulaSelected and the discover handler also ignore clicks at zero
    // animals, so growing is the only way on.
    const int animals = house ? house->AnimalCount() : 0;
    ShowPart(Object(), "Content/CloseButton", animals > 0);
    ShowPart(Object(), "Content/GrowNowButton/TutorialArrow", animals == 0);
    if (engine::SceneObject* content = Object().Find("Content")) {
        if (popIn)
            PopIn(*content);
        else {
            // A pop-in still running would go on changing the scale, so it is stopped before the
            // scale is set to full size.
            GetEngine().Tweens().KillTweensOf(*content);
            content->SetLocalScale({1, 1, 1});
        }
    }
    if (house && house->services.sounds) {
        ISoundPlayer& s = *house->services.sounds;
        s.PlaySound(SoundType::WindowPopsInOut);
        // Close reverses these music changes. Hide does not, so the grow-area loop keeps playing
        // when the book gives way to the laboratory.
        s.StopSound(SoundType::HouseGameplayMusicLoop);
        s.MuteHouseSounds(true);
        s.PlaySound(SoundType::GrowAreaMusicLoop, true);
    }
}

// Drops the cards but leaves the chosen formula set, as it points into the house's formula
// container and not at a card. The next LoadCards resets it.
void PanelFormula::Hide() {
    RemoveCards();
    if (engine::SceneObject* content = Object().Find("Content")) GetEngine().Tweens().KillTweensOf(*content);
    if (house && house->services.sounds) house->services.sounds->StopSound(SoundType::WindowPopsInOut);
    // When Update calls this the screens have closed the book already, and the check avoids
    // closing it a second time.
    if (house && house->services.screens && house->services.screens->IsFormulaBookOpen())
        house->services.screens->HideFormulaBook();
    Object().SetActive(false);
}

void PanelFormula::Close() {
    if (house && house->services.screens) house->services.screens->ShowHouseScreen();
    Hide();
    PlayButton();
    if (!house) return;
    if (house->services.ads) house->services.ads->UpdateBannerOnAction(BannerActionType::ShowHouse);
    if (ISoundPlayer* s = house->services.sounds) {
        s->PlaySound(SoundType::HouseGameplayMusicLoop, true);
        s->MuteHouseSounds(false);
        s->StopSound(SoundType::GrowAreaMusicLoop);
    }
}

// Reloading the cards moves the choice back to the first card, even when the tab already selected
// is clicked again.
void PanelFormula::SelectTab(FormulaRarity rarity) {
    if (!house || house->AnimalCount() == 0) return;
    selectedRarity = rarity;
    LoadCards();
    UpdateCategoryButtons();
    PlayButton();
}

void PanelFormula::UpdateCategoryButtons() {
    for (FormulaRarity r : kRarities) {
        ShowPart(Object(), DiscoverPath(r), r == selectedRarity);
        // The chosen tab stands a little taller than the others.
        if (engine::SceneObject* tab = Object().Find(TabPath(r))) {
            const float s = r == selectedRarity ? kSelectedButtonHeight / kUnselectedButtonHeight : 1.0f;
            tab->SetLocalScale({s, s, 1});
        }
    }
}

// The cards are held by handle, so one that is already gone is skipped. Both lists are emptied
// together to keep their indices in step.
void PanelFormula::RemoveCards() {
    for (auto& ref : _cardViews)
        if (engine::SceneObject* card = ref.Get()) GetScene().Destroy(*card);
    _cardViews.clear();
    _cards.clear();
}

void PanelFormula::LoadCards() {
    RemoveCards();
    // Cleared before any early return, so an empty list leaves nothing chosen and
    // OnGrowNowSelected stops without opening the laboratory.
    _chosen = nullptr;
    if (!house || !house->allFormulasContainer) return;
    engine::SceneObject* list = Object().Find("Content/Cards");
    for (const GrowFormula& f : house->allFormulasContainer->formulas) {
        // Unlocked formulas are matched by address, not by id. UnlockedFormulas must therefore
        // hold pointers to the container's own elements, and those elements must not move while
        // they are referenced.
        if (f.Rarity != selectedRarity || std::find(house->UnlockedFormulas.begin(), house->UnlockedFormulas.end(),
                                                    &f) == house->UnlockedFormulas.end())
            continue;
        auto animals = house->GetAnimalByFormula(&f);
        // A formula leaves the book once it has two animals, or one that reached the Upgraded
        // stage. With no animal, or a single one below that stage, its card stays.
        const bool grownUp = animals.size() == 1 && animals[0]->DevelopedStage() &&
                             animals[0]->DevelopedStage()->state.CurrentStage == DevelopedStage::Stage::Upgraded;
        if (animals.size() >= 2 || grownUp) continue;
        // Each card view is added right after its formula, so index i means the same formula in
        // both lists, which OnFormulaSelected relies on. Without a list object the formulas are
        // still collected, but no views exist.
        _cards.push_back(&f);
        if (list) {
            engine::SceneObject& card = house->CreateView("PanelFormulaElement", list->Handle());
            card.SetName("Card " + f.UniqueId);
            SetupFormulaCard(card, &f, *house);
            const GrowFormula* formula = &f;
            OnButtonClick(card, "", [this, formula] { OnFormulaSelected(formula); });
            _cardViews.push_back(card.Handle());
        }
    }
    // Comes after every card has been set up, because the layout reads the final card widths.
    LayOutCards(list);
    const bool any = !_cards.empty();
    if (any) {
        _chosen = _cards.front();
        if (panelLaboratory) panelLaboratory->SetSelectedFormula(_chosen);
    }
    if (engine::SceneObject* large = Object().Find("Content/SelectedFormula")) {
        large->SetActive(any);
        if (any) SetupFormulaCard(*large, _chosen, *house);
    }
    // Index 0 is the card of the formula chosen above, so the mark and the large card agree.
    for (std::size_t i = 0; i < _cardViews.size(); ++i)
        if (engine::SceneObject* card = _cardViews[i].Get()) ShowPart(*card, "Selected", i == 0);
    SetButtonInteractable(Object(), "Content/GrowNowButton", any);
    ShowPart(Object(), "Content/NoNewFormulasText", !any);
    // The arrow urges a discovery when nothing is left to grow, or when the player has exactly one
    // animal and one unlocked formula.
    const bool onlyOneUnlocked = house->AnimalCount() == 1 && house->UnlockedFormulas.size() == 1;
    ShowPart(Object(), "Content/DiscoverCommonButton/TutorialArrowNew", !any || onlyOneUnlocked);
}

// The cards stand in a row in the middle of the list, each as wide as its recipe needs; a row
// wider than the list shrinks to fit it.
void PanelFormula::LayOutCards(engine::SceneObject* list) {
    auto* area = list ? list->GetComponent<engine::RectTransform>() : nullptr;
    std::vector<engine::RectTransform*> rects;
    float row = 0;
    for (auto& ref : _cardViews)
        if (engine::SceneObject* card = ref.Get())
            if (auto* r = card->GetComponent<engine::RectTransform>()) {
                row += (rects.empty() ? 0 : kCardGap) + r->sizeDelta.x;
                rects.push_back(r);
            }
    if (!area || rects.empty()) return;
    const float scale = row > area->sizeDelta.x && row > 0 ? area->sizeDelta.x / row : 1.0f;
    // Positions count from the middle of the list. Three cards 200 wide make a row of 640 with two
    // gaps; in a list 480 wide the scale is 0.75, and the centres fall at -165, 0 and 165, so the
    // outer edges land exactly on -240 and 240.
    float x = -row / 2;
    for (engine::RectTransform* r : rects) {
        r->anchoredPosition = {(x + r->sizeDelta.x / 2) * scale, 0};
        r->Object().SetLocalScale({scale, scale, 1});
        x += r->sizeDelta.x + kCardGap;
    }
}

void PanelFormula::OnFormulaSelected(const GrowFormula* formula) {
    if (!house || house->AnimalCount() == 0) return;
    // Choosing the same formula again skips the large card and the laboratory, but the marks below
    // are still refreshed.
    if (formula != _chosen) {
        _chosen = formula;
        if (engine::SceneObject* large = Object().Find("Content/SelectedFormula"))
            SetupFormulaCard(*large, formula, *house);
        if (panelLaboratory) panelLaboratory->SetSelectedFormula(formula);
    }
    for (std::size_t i = 0; i < _cardViews.size(); ++i)
        if (engine::SceneObject* card = _cardViews[i].Get()) ShowPart(*card, "Selected", _cards[i] == formula);
}

void PanelFormula::OnGrowNowSelected() {
    PlayButton();
    if (!house || !_chosen) return;
    // LoadCards admits only formulas of the selected rarity, so the nest is looked for in the room
    // the chosen formula belongs to.
    if (!house->GetFreeNest(selectedRarity)) {
        ShowMessage(NoFreeNestMessage(selectedRarity));
        return;
    }
    OpenLaboratory(_chosen);
}

// The laboratory gets its formula before it is shown. The pointer outlives the cards that Hide
// destroys, since it refers to the container.
void PanelFormula::OpenLaboratory(const GrowFormula* formula) {
    Hide();
    if (!panelLaboratory) return;
    panelLaboratory->SetSelectedFormula(formula);
    panelLaboratory->ShowRecipeArrow(false);
    panelLaboratory->Show();
}

void PanelFormula::ShowMessage(const std::string& text) {
    ShowPart(Object(), "MessageBox", true);
    SetPartText(Object(), "MessageBox/Box/Text", text);
    core::Log::Info("Formula book: " + text);
}

// Common counts as owned without a look at the list, even when there is no house.
bool PanelFormula::HasFormulaWithRarity(FormulaRarity rarity) const {
    if (rarity == FormulaRarity::Common) return true;
    if (!house) return false;
    return std::any_of(house->UnlockedFormulas.begin(), house->UnlockedFormulas.end(),
                       [rarity](const GrowFormula* f) { return f->Rarity == rarity; });
}

void PanelFormula::OnDiscoverNewFormulaButtonPressed() {
    if (!house || house->AnimalCount() == 0 || !house->allFormulasContainer) return;
    PlayButton();
    const auto& all = house->allFormulasContainer->formulas;
    // Tested before any price, so a player with nothing left to unlock is told so and never
    // charged. A rarity without formulas gets the same message, as all_of is true when no element
    // fails.
    const bool allUnlocked = std::all_of(all.begin(), all.end(), [&](const GrowFormula& f) {
        return f.Rarity != selectedRarity || std::find(house->UnlockedFormulas.begin(), house->UnlockedFormulas.end(),
                                                       &f) != house->UnlockedFormulas.end();
    });
    if (allUnlocked) {
        ShowMessage(std::string("There is currently no new ") + Lower(RarityName(selectedRarity)) +
                    " formula to unlock.");
        return;
    }
    switch (selectedRarity) {
        case FormulaRarity::Legendary:
            // The unlock happens only in the callback, which runs after this method's own checks;
            // UnlockPaidFormula therefore tests the house and the container again.
            if (house->services.ads)
                house->services.ads->ShowRewardedVideo(
                    AdSource::DiscoverLegendaryFormula, [this] { UnlockLegendaryFormula(); },
                    "Watch a video to\nunlock new formula", false);
            return;
        case FormulaRarity::Rare:
            // Exactly 1000 coins are enough. UnlockRareFormula takes them; this line only
            // compares.
            if (house->wallet.Coins >= kRarePriceCoins)
                UnlockRareFormula();
            else if (house->services.screens)
                house->services.screens->ShowNotEnoughCurrency(CurrencyType::Coins);
            return;
        case FormulaRarity::Common:
            // Energy is compared here but not deducted, neither in this branch nor in
            // UnlockCommonFormula.
            if (house->wallet.Energy >= kCommonPriceEnergy)
                UnlockCommonFormula();
            else if (house->services.screens)
                house->services.screens->ShowNotEnoughCurrency(CurrencyType::Energy);
            return;
    }
}

namespace {
// The container's order decides which formula is unlocked next. The result is the address of the
// container's element, the form UnlockedFormulas is searched by.
const GrowFormula* FirstLocked(const House& house, FormulaRarity rarity) {
    for (const GrowFormula& f : house.allFormulasContainer->formulas)
        if (f.Rarity == rarity &&
            std::find(house.UnlockedFormulas.begin(), house.UnlockedFormulas.end(), &f) == house.UnlockedFormulas.end())
            return &f;
    return nullptr;
}
}  // namespace

// Unlike the paid rarities, nothing is added to UnlockedFormulas here; the formula is passed to
// the new-formula panel.
void PanelFormula::UnlockCommonFormula() {
    const GrowFormula* formula = house ? FirstLocked(*house, FormulaRarity::Common) : nullptr;
    if (!formula) return;
    Hide();
    if (panelNewFormula) panelNewFormula->Show(formula);
}

// Takes the coins first and checks neither the balance nor whether a rare formula is still locked.
// The discover handler has tested both before it calls this.
void PanelFormula::UnlockRareFormula() {
    if (!house) return;
    house->RemoveCurrency(CurrencyType::Coins, kRarePriceCoins, CurrencySinks::rare_formula);
    UnlockPaidFormula(FormulaRarity::Rare);
}

void PanelFormula::UnlockLegendaryFormula() { UnlockPaidFormula(FormulaRarity::Legendary); }

void PanelFormula::UnlockPaidFormula(FormulaRarity rarity) {
    if (!house || !house->allFormulasContainer) return;
    const GrowFormula* formula = FirstLocked(*house, rarity);
    if (!formula) return;
    AnalyticsManager* analytics = AnalyticsManager::Instance(GetScene());
    // Has to come before the push below: once the formula is in the list the rarity counts as
    // owned, and its first unlock would never be logged as a new area.
    if (!HasFormulaWithRarity(rarity) && analytics) analytics->LogAreaUnlocked(rarity);
    house->UnlockedFormulas.push_back(formula);
    selectedRarity = rarity;
    LoadCards();
    UpdateCategoryButtons();
    if (analytics) analytics->LogFormulaUnlocked(formula->Name());
    // A full room does not undo the unlock: the book stays open with the message, and the formula
    // can be grown later.
    if (!house->GetFreeNest(rarity)) {
        ShowMessage(NoFreeNestMessage(rarity));
        return;
    }
    // The new formula is passed explicitly, because LoadCards has chosen the first card, which may
    // be an older formula.
    OpenLaboratory(formula);
}

// Goes to the laboratory without opening the book. It takes the container's first formula whether
// or not it is unlocked, and turns the recipe arrow on, where OpenLaboratory turns it off.
void PanelFormula::ShowLaboratoryTutorial() {
    selectedRarity = FormulaRarity::Common;
    UpdateCategoryButtons();
    if (!panelLaboratory || !house || !house->allFormulasContainer || house->allFormulasContainer->formulas.empty())
        return;
    panelLaboratory->SetSelectedFormula(&house->allFormulasContainer->formulas.front());
    panelLaboratory->ShowRecipeArrow(true);
    panelLaboratory->Show();
    if (house->services.ads) house->services.ads->UpdateBannerOnAction(BannerActionType::HideHouse);
}

}  // namespace game
