#pragma once
#include <string>
#include <vector>

#include "engine/scene/object_ref.h"
#include "game/screens/store_pages.h"
#include "game/services/house_screens.h"

namespace game {

class PanelShop;
class PanelHouse;
class PanelRateUs;
class PanelNotEnoughCurrency;

// The screens the house talks to, reached through the real ones once the scene has them (the
// counters, the shop, the house screen, the rating prompt); the flags stay here, where the save
// finds them.
class GameScreens : public SimpleHouseScreens {
public:
    void ShowHouseScreen() override;
    void HideHouseScreen() override;
    void ShowReviewPrompt() override;
    // The house screen's arrow to the pet book shows only until the first merge.
    void ShowPetBookTutorialArrow() override;
    void SetPetBookTutorialFinished(bool value) override;
    void ShowRateUs() override;
    void ShowNotEnoughCurrency(CurrencyType type) override;
    void RefreshDailyRewardButton() override;
    void RefreshCurrencyDisplays(float delaySeconds) override;
    void FlyCurrencyIcons(CurrencyType type, core::Vec3 from, int count) override;
    void ShowShopAttentionMark() override;
    void RefreshShopAttentionMark() override;
    // The house screen's hint, once it has one.
    void ShowFoodTutorial(std::function<void()> onClosed) override;
    // Closes the hint as its button does.
    bool CloseFoodTutorial() override;
    std::vector<std::string> OpenScreens() const override;

    // A launch begins on the main menu; without, straight in the house (scripts written before it).
    bool startOnMainMenu = false;
    // The store pages the house screen opens (the game's settings; these are the defaults).
    StorePages storePages;
    // Set when the scene's screens are built.
    engine::Ref<PanelShop> shop;
    engine::Ref<PanelHouse> house;
    engine::Ref<PanelRateUs> rateUs;
    engine::Ref<PanelNotEnoughCurrency> notEnoughPrompt;
    // Where a dialog asked for by a screen over the house screen shows: a canvas over the lab's.
    engine::ObjectRef dialogCanvas;
    engine::ObjectRef sceneScreens;  // the canvas they live on
};

}  // namespace game
