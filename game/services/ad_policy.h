#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/services/game_analytics.h"

namespace game {

// What the player just did, as far as the banner is concerned (declaration order is fixed).
enum class BannerActionType : std::int32_t {
    Undefined,
    ShowHouse,
    HideHouse,
    SettingsMenu,
    ShowPetBook,
    ShowDailyReward,
    ShowArea,
    ShowGrowScreen,
    ShowCollectEgg,
    MainMenu
};
const char* BannerActionName(BannerActionType action);

// The ad policy's entry points for the game's screens. The real policy arrives with the ad work;
// RecordingAdPolicy keeps the calls, and completes a rewarded video only when told to.
class IAdPolicy {
public:
    virtual ~IAdPolicy() = default;
    virtual void UpdateBannerOnAction(BannerActionType action) = 0;
    // `onComplete` runs on the main thread, and only if the video was watched to the end.
    virtual void ShowRewardedVideo(AdSource source, std::function<void()> onComplete, const std::string& text,
                                   bool showMessage) = 0;
    // A full-screen ad at a moment of the game; the policy's cool-down decides whether it shows.
    virtual void ShowInterstitial(AdSource source) { static_cast<void>(source); }
};

class RecordingAdPolicy : public IAdPolicy {
public:
    void UpdateBannerOnAction(BannerActionType action) override;
    void ShowRewardedVideo(AdSource source, std::function<void()> onComplete, const std::string& text,
                           bool showMessage) override;
    // Finishes the latest offered video as watched.
    bool CompleteRewardedVideo();
    void ShowInterstitial(AdSource source) override { interstitials.push_back(source); }
    std::vector<AdSource> interstitials;

    std::vector<BannerActionType> bannerActions;
    std::vector<AdSource> offers;
    std::function<void()> pending;
};

}  // namespace game
