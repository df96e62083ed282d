/*
 * Passes the house's requests for screens on to the real panels through references that
 * BuildGameScreens fills in. The overrides let SimpleHouseScreens do its own bookkeeping first and
 * then act on the panel, except CloseFoodTutorial, which first checks whether a visible hint has
 * to be closed through its button. While a reference is empty only the base part runs, so requests
 * are accepted before the scene has its screens. The rating and currency prompts may be asked for
 * from the laboratory, so they are moved under a visible parent before they are shown.
 */
#include "game/screens/game_screens.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_button.h"
#include "game/screens/panel_currency.h"
#include "game/screens/panel_house.h"
#include "game/screens/panel_not_enough_currency.h"
#include "game/screens/panel_rate_us.h"
#include "game/screens/panel_shop.h"
#include "game/screens/panel_tutorial.h"
#include "game/services/analytics_manager.h"

namespace game {

void GameScreens::ShowHouseScreen() {
    SimpleHouseScreens::ShowHouseScreen();
    if (PanelHouse* h = house.Get()) h->Show();
}

void GameScreens::HideHouseScreen() {
    SimpleHouseScreens::HideHouseScreen();
    if (PanelHouse* h = house.Get()) h->Hide();
}

void GameScreens::ShowReviewPrompt() {
    SimpleHouseScreens::ShowReviewPrompt();
    if (PanelRateUs* r = rateUs.Get()) r->Show();
}

void GameScreens::ShowPetBookTutorialArrow() {
    SimpleHouseScreens::ShowPetBookTutorialArrow();
    // The arrow follows the finished flag, so a request that comes after the tutorial has ended
    // hides it instead of showing it.
    if (PanelHouse* h = house.Get())
        if (engine::SceneObject* arrow = h->petBookTutorialArrow.Get()) arrow->SetActive(!petBookTutorialFinished);
}

void GameScreens::SetPetBookTutorialFinished(bool value) {
    SimpleHouseScreens::SetPetBookTutorialFinished(value);
    // Only finishing touches the arrow. Setting the flag back to false does not bring it up again;
    // that takes a call to ShowPetBookTutorialArrow.
    if (!value) return;
    petBookArrowShown = false;
    if (PanelHouse* h = house.Get())
        if (engine::SceneObject* arrow = h->petBookTutorialArrow.Get()) arrow->SetActive(false);
}

namespace {

// A dialog shows over the screen that asked for it: under the house screen while that shows, else
// on the dialogs' canvas, over the laboratory's screens (which hide the house screen).
void PlaceDialog(engine::SceneObject& dialog, const engine::Ref<PanelHouse>& houseScreen,
                 const engine::ObjectRef& dialogCanvas) {
    engine::SceneObject* screen = houseScreen ? &houseScreen->Object() : nullptr;
    // Tests the whole chain of parents, so a house screen that is itself switched on but lies
    // under a hidden object counts as hidden.
    engine::SceneObject* parent = screen && screen->ActiveInHierarchy() ? screen : dialogCanvas.Get();
    // With neither a visible house screen nor a dialog canvas, the dialog keeps its present parent
    // and is only raised there.
    if (parent && dialog.Parent() != parent) dialog.SetParent(parent, false);
    dialog.SetAsLastSibling();
}

}  // namespace

void GameScreens::ShowRateUs() {
    SimpleHouseScreens::ShowRateUs();
    PanelRateUs* r = rateUs.Get();
    if (!r) return;
    // As the house screen's own rate-us button does.
    if (AnalyticsManager* analytics = AnalyticsManager::Instance(r->GetScene())) analytics->LogRateUsButtonPressed();
    // Placed before it is shown, because a panel switched on under a hidden house screen would
    // still not be visible.
    PlaceDialog(r->Object(), house, dialogCanvas);
    r->Show();
}

void GameScreens::ShowNotEnoughCurrency(CurrencyType type) {
    SimpleHouseScreens::ShowNotEnoughCurrency(type);
    PanelNotEnoughCurrency* prompt = notEnoughPrompt.Get();
    if (!prompt) return;
    PlaceDialog(prompt->Object(), house, dialogCanvas);
    prompt->Show(type);
}

void GameScreens::RefreshDailyRewardButton() {
    SimpleHouseScreens::RefreshDailyRewardButton();
    if (PanelHouse* h = house.Get()) h->UpdateDailyRewardButtonStatus();
}

void GameScreens::RefreshCurrencyDisplays(float delaySeconds) {
    SimpleHouseScreens::RefreshCurrencyDisplays(delaySeconds);
    // A static call that needs no reference from here, so it does not depend on the house screen
    // having been built.
    PanelCurrency::UpdateAllPanels(delaySeconds);
}

void GameScreens::FlyCurrencyIcons(CurrencyType type, core::Vec3 from, int count) {
    SimpleHouseScreens::FlyCurrencyIcons(type, from, count);
    // The count comes before the position here, the reverse of this method's own parameters.
    PanelCurrency::PlayAnimations(type, count, from);
}

void GameScreens::ShowShopAttentionMark() {
    SimpleHouseScreens::ShowShopAttentionMark();
    if (PanelShop* s = shop.Get())
        if (engine::SceneObject* mark = s->exclamationMark.Get()) mark->SetActive(true);
}

void GameScreens::RefreshShopAttentionMark() {
    SimpleHouseScreens::RefreshShopAttentionMark();
    if (PanelShop* s = shop.Get()) s->UpdateExclamationMark();
}

void GameScreens::ShowFoodTutorial(std::function<void()> onClosed) {
    // The base keeps onClosed, and the hint gets a callback that runs the base's
    // CloseFoodTutorial. The call is qualified on purpose: the override would press the hint's
    // button again. The callback captures this, so it must not outlive this object.
    SimpleHouseScreens::ShowFoodTutorial(std::move(onClosed));
    // The hint's own button ends it here, so that both ways of closing it are one.
    if (PanelHouse* h = house.Get()) h->ShowFoodTutorial([this] { SimpleHouseScreens::CloseFoodTutorial(); });
}

bool GameScreens::CloseFoodTutorial() {
    const PanelHouse* h = house.Get();
    const PanelTutorial* hint = h ? h->panelFoodTutorial.Get() : nullptr;
    if (hint && hint->IsVisible() && hint->closeButton) {
        // With no closing callback pending there is nothing to end, so the button is not pressed
        // and the caller is told so.
        if (!foodTutorialClosed) return false;
        hint->closeButton->Click();
        return true;
    }
    // Without a visible hint that has a button, the base alone ends the tutorial.
    return SimpleHouseScreens::CloseFoodTutorial();
}

std::vector<std::string> GameScreens::OpenScreens() const {
    std::vector<std::string> open = SimpleHouseScreens::OpenScreens();
    const engine::SceneObject* canvas = sceneScreens.Get();
    // Before the screens are built the base's list is the only source, so it is returned
    // unchanged.
    if (!canvas) return open;
    // The real prompt is open only while shown, wherever it was shown.
    std::erase(open, "PanelNotEnoughCurrency");
    if (const PanelNotEnoughCurrency* p = notEnoughPrompt.Get(); p && p->Object().ActiveInHierarchy())
        open.push_back("PanelNotEnoughCurrency");
    // The real rating prompt keeps the name the dump has always used, and is open only while shown.
    if (const PanelRateUs* r = rateUs.Get()) {
        // The name is added when the prompt is shown but not listed, and removed when it is listed
        // but not shown. In the other two cases the list is already right, so the name is never
        // doubled here.
        const auto at = std::find(open.begin(), open.end(), "PanelReview");
        if (!r->IsShown() && at != open.end())
            open.erase(at);
        else if (r->IsShown() && at == open.end())
            open.push_back("PanelReview");
    }
    // The real screens that are showing, by their view's name.
    for (const char* name :
         {"PanelMainMenu", "PanelHouse/PanelDailyReward", "PanelHouse/PanelShop", "PanelHouse/PanelShopGotItems",
          "PanelHouse/PanelArea", "PanelHouse/PanelMessageBox", "PanelHouse/PanelPetBook",
          "PanelHouse/PanelPetBookSecondAnimal", "PanelHouse/PanelPetBookMerge", "PanelHouse/PanelPetBookCollect"})
        if (const engine::SceneObject* o = canvas->Find(name); o && o->ActiveInHierarchy()) {
            // Keeps what follows the last slash: "PanelHouse/PanelShop" becomes "PanelShop".
            // "PanelMainMenu" has no slash, so rfind gives npos, adding 1 wraps it to 0, and the
            // whole name stays.
            const std::string path = name;
            open.push_back(path.substr(path.rfind('/') + 1));
        }
    return open;
}

}  // namespace game
