#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/math.h"
#include "game/world/world_types.h"

namespace game {

enum class CurrencyType : std::int32_t { Coins = 0, Energy = 1 };
enum class CurrencyAnimationType : std::int32_t { Pop = 0, FlyTo = 1 };

// The screens the house talks to: the house screen with its tutorials and prompts, the formula
// book, the laboratory's one flag, the shop's attention mark, the daily reward button and the
// currency displays. Each screen's own work replaces a part of the simple implementation below.
class IHouseScreens {
public:
    virtual ~IHouseScreens() = default;

    // Flags kept in the saved game.
    virtual bool ShopTutorialFinished() const = 0;
    virtual bool PetBookTutorialFinished() const = 0;
    virtual bool AskedForReview() const = 0;
    virtual bool ShownPetRecipeTutorial() const = 0;
    virtual void SetShopTutorialFinished(bool value) = 0;
    virtual void SetPetBookTutorialFinished(bool value) = 0;
    virtual void SetAskedForReview(bool value) = 0;
    virtual void SetShownPetRecipeTutorial(bool value) = 0;

    virtual void ShowHouseScreen() = 0;
    virtual void HideHouseScreen() = 0;
    virtual void HideFormulaBook() = 0;
    // The laboratory's formula book tells when it opens; IsFormulaBookOpen follows both.
    virtual void ShowFormulaBook() {}
    virtual bool IsFormulaBookOpen() const = 0;
    virtual void ShowPetBookTutorialArrow() = 0;
    virtual void ShowReviewPrompt() = 0;
    // The house screen's rate-us button, for the other screens that offer one (the new egg's): the
    // rating prompt, over whichever screen asked.
    virtual void ShowRateUs() = 0;
    // A purchase fell short of `type`: the prompt that offers a video for it, over whichever screen
    // asked. Nothing is spent.
    virtual void ShowNotEnoughCurrency(CurrencyType type) = 0;
    virtual void ShowShopAttentionMark() = 0;
    virtual void RefreshShopAttentionMark() = 0;
    virtual void RefreshDailyRewardButton() = 0;

    // Currency displays: refresh after `delaySeconds`; fly `count` icons from a world point.
    virtual void RefreshCurrencyDisplays(float delaySeconds) = 0;
    virtual void FlyCurrencyIcons(CurrencyType type, core::Vec3 from, int count) = 0;
    // The house screen's food tutorial; `onClosed` runs when the player closes it.
    virtual void ShowFoodTutorial(std::function<void()> onClosed) = 0;
    virtual bool IsFoodPanelOpen() const = 0;
    virtual void OpenFoodPanel() = 0;
    // At once, without its closing animation.
    virtual void CloseFoodPanel() = 0;

    // Names of the screens open now, for the scenario runner's dump.
    virtual std::vector<std::string> OpenScreens() const = 0;
};

// Keeps flags and records what was asked, so the house's start-up and economy can be played and
// checked before the screens exist.
class SimpleHouseScreens : public IHouseScreens {
public:
    bool ShopTutorialFinished() const override { return shopTutorialFinished; }
    bool PetBookTutorialFinished() const override { return petBookTutorialFinished; }
    bool AskedForReview() const override { return askedForReview; }
    bool ShownPetRecipeTutorial() const override { return shownPetRecipeTutorial; }
    void SetShopTutorialFinished(bool v) override { shopTutorialFinished = v; }
    void SetPetBookTutorialFinished(bool v) override { petBookTutorialFinished = v; }
    void SetAskedForReview(bool v) override { askedForReview = v; }
    void SetShownPetRecipeTutorial(bool v) override { shownPetRecipeTutorial = v; }

    void ShowHouseScreen() override;
    void HideHouseScreen() override;
    void HideFormulaBook() override;
    void ShowFormulaBook() override { formulaBookOpen = true; }
    bool IsFormulaBookOpen() const override { return formulaBookOpen; }
    void ShowPetBookTutorialArrow() override;
    void ShowReviewPrompt() override;
    void ShowRateUs() override;
    void ShowNotEnoughCurrency(CurrencyType type) override;
    void ShowShopAttentionMark() override;
    void RefreshShopAttentionMark() override;
    void RefreshDailyRewardButton() override;
    void RefreshCurrencyDisplays(float delaySeconds) override;
    void FlyCurrencyIcons(CurrencyType type, core::Vec3 from, int count) override;
    void ShowFoodTutorial(std::function<void()> onClosed) override;
    bool IsFoodPanelOpen() const override { return foodPanelOpen; }
    void OpenFoodPanel() override;
    void CloseFoodPanel() override;
    // The player closes the food tutorial; false if it was not open.
    virtual bool CloseFoodTutorial();
    std::vector<std::string> OpenScreens() const override;

    bool shopTutorialFinished = false, petBookTutorialFinished = false, askedForReview = false,
         shownPetRecipeTutorial = false;
    bool houseScreenShown = false, formulaBookOpen = false, reviewPromptOpen = false, petBookArrowShown = false,
         shopAttentionMark = false, foodPanelOpen = false;
    std::function<void()> foodTutorialClosed;  // set while the food tutorial is open
    int reviewPromptsShown = 0;
    // The currency the last not-enough prompt was asked for.
    std::optional<CurrencyType> notEnoughCurrency;
    std::vector<std::string> calls;
};

}  // namespace game
