#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/math.h"
#include "game/screens/screen_panel.h"
#include "game/screens/store_pages.h"
#include "game/services/ad_policy.h"

namespace engine {
class Animator;
}

namespace game {

class PanelArea;
class PanelDailyReward;
class PanelFood;
class PanelPetBook;
class PanelRateUs;
class PanelShop;
class PanelTutorial;

// The house screen: its row of buttons, the tutorial arrows, the daily reward button's look, and
// the top elements kept clear of the banner and the screen's cut-outs.
class PanelHouse : public ScreenPanel {
public:
    engine::Ref<engine::UIButton> buttonGrow, buttonRateUs, buttonMoreGames, buttonShop, buttonPetBook, buttonRoom,
        buttonDailyReward;
    // States "Available" and "NotAvailable".
    engine::Ref<engine::Animator> buttonDailyRewardAnimator;
    engine::Ref<PanelFood> panelFood;
    engine::Ref<PanelTutorial> panelFoodTutorial;
    engine::Ref<PanelShop> panelShop;
    engine::Ref<PanelArea> panelArea;
    engine::Ref<PanelDailyReward> panelDailyReward;
    engine::Ref<PanelRateUs> panelRateUs;
    std::vector<engine::ObjectRef> affectedBySafeArea;
    float initialSafeAreaSize = 40;
    float referenceHeight = 1920;  // the canvas scaler's
    engine::ObjectRef growAnimalTutorialArrow, shopTutorialArrow, petBookTutorialArrow;
    StorePages storePages;
    engine::Ref<PanelPetBook> panelPetBook;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

    void Show();
    void Hide();
    bool IsShown() const;
    void UpdateSafeZone(const BannerSize* banner, bool visible);
    void UpdateDailyRewardButtonStatus();
    // "Available" or "NotAvailable".
    const std::string& DailyRewardButtonState() const;
    // The food tutorial; `onClosed` runs when the player closes it.
    void ShowFoodTutorial(std::function<void()> onClosed);
    void RateUs();
    void ShowMoreGames();
    bool ShowBriskoMoreGames() const { return !_moreGamesButtonValue; }
    bool ShowLumaraMoreGames() const { return _moreGamesButtonValue; }

private:
    void CloseFoodPanel(bool atOnce);
    void Open(const std::string& address);
    void PlaceSafeArea(float offset);

    std::vector<std::pair<engine::ObjectRef, core::Vec2>> _affectedBySafeAreaDefault;
    bool _moreGamesButtonValue = false;
    std::string _dailyRewardState = "NotAvailable";  // when there is no animator
    std::uint64_t _dailyRewardTimer = 0;
    // The policy whose banner this screen follows, and the subscription.
    IAdPolicy* _bannerPolicy = nullptr;
    std::uint64_t _bannerToken = 0;
};

}  // namespace game
