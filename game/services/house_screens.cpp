/*
 * Stands in for the house's screens by keeping flags and a log instead of drawing. Show, hide and
 * refresh requests append a line to calls in the order they arrive, and those that open or close
 * something also set its flag. OpenScreens builds its list from these flags, while the food
 * tutorial is held open by its stored callback.
 */
#include "game/services/house_screens.h"

#include <utility>

namespace game {

void SimpleHouseScreens::ShowHouseScreen() {
    houseScreenShown = true;
    calls.push_back("ShowHouseScreen");
}

void SimpleHouseScreens::HideHouseScreen() {
    houseScreenShown = false;
    calls.push_back("HideHouseScreen");
}

void SimpleHouseScreens::HideFormulaBook() {
    formulaBookOpen = false;
    calls.push_back("HideFormulaBook");
}

void SimpleHouseScreens::ShowPetBookTutorialArrow() {
    petBookArrowShown = true;
    calls.push_back("ShowPetBookTutorialArrow");
}

void SimpleHouseScreens::ShowReviewPrompt() {
    reviewPromptOpen = true;
    ++reviewPromptsShown;
    calls.push_back("ShowReviewPrompt");
}

// Shares the open flag with ShowReviewPrompt but leaves reviewPromptsShown alone, so that counter
// covers the other entry point only.
void SimpleHouseScreens::ShowRateUs() {
    reviewPromptOpen = true;
    calls.push_back("ShowRateUs");
}

void SimpleHouseScreens::ShowNotEnoughCurrency(CurrencyType type) {
    notEnoughCurrency = type;
    // Any type other than Coins is logged as energy.
    calls.push_back(std::string("ShowNotEnoughCurrency ") + (type == CurrencyType::Coins ? "coins" : "energy"));
}

void SimpleHouseScreens::ShowShopAttentionMark() {
    shopAttentionMark = true;
    calls.push_back("ShowShopAttentionMark");
}

void SimpleHouseScreens::RefreshShopAttentionMark() { calls.push_back("RefreshShopAttentionMark"); }
void SimpleHouseScreens::RefreshDailyRewardButton() { calls.push_back("RefreshDailyRewardButton"); }

void SimpleHouseScreens::RefreshCurrencyDisplays(float delaySeconds) {
    // Only the sign of the delay is logged: 0.5 gives "later", zero or less gives "now".
    calls.push_back(delaySeconds > 0 ? "RefreshCurrencyDisplays later" : "RefreshCurrencyDisplays now");
}

void SimpleHouseScreens::FlyCurrencyIcons(CurrencyType type, core::Vec3, int count) {
    // The start position is ignored; three coins give "FlyCurrencyIcons coins 3".
    calls.push_back(std::string("FlyCurrencyIcons ") + (type == CurrencyType::Coins ? "coins " : "energy ") +
                    std::to_string(count));
}

void SimpleHouseScreens::ShowFoodTutorial(std::function<void()> onClosed) {
    // The stored callback doubles as the open flag, so an empty one is replaced by a function that
    // does nothing; otherwise the tutorial would count as closed.
    foodTutorialClosed = onClosed ? std::move(onClosed) : [] {};
    calls.push_back("ShowFoodTutorial");
}

bool SimpleHouseScreens::CloseFoodTutorial() {
    if (!foodTutorialClosed) return false;
    // Cleared before it runs, so the callback already sees the tutorial closed and may open it
    // again without losing the new callback.
    auto closed = std::exchange(foodTutorialClosed, {});
    closed();
    return true;
}

void SimpleHouseScreens::OpenFoodPanel() {
    foodPanelOpen = true;
    calls.push_back("OpenFoodPanel");
}

void SimpleHouseScreens::CloseFoodPanel() {
    foodPanelOpen = false;
    calls.push_back("CloseFoodPanel");
}

// The order is fixed by the checks below, not by when the screens were opened.
std::vector<std::string> SimpleHouseScreens::OpenScreens() const {
    std::vector<std::string> open;
    if (houseScreenShown) open.push_back("PanelHouse");
    if (formulaBookOpen) open.push_back("PanelFormula");
    if (reviewPromptOpen) open.push_back("PanelReview");
    if (notEnoughCurrency) open.push_back("PanelNotEnoughCurrency");
    if (petBookArrowShown) open.push_back("PetBookTutorialArrow");
    if (foodTutorialClosed) open.push_back("FoodTutorial");
    if (foodPanelOpen) open.push_back("PanelFood");
    return open;
}

}  // namespace game
