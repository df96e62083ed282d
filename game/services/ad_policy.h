#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/event.h"
#include "game/services/game_analytics.h"

namespace engine {
class Scene;
}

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

// An ad banner as the game's screens see it: how tall it stands on the screen.
struct BannerSize {
    float SizeInPixels = 0;  // physical pixels
};

// The ad policy's entry points for the game's screens: the game's real policy (the ad module's
// AdsManager and its prompt) in the game, RecordingAdPolicy in the world's tests, which keeps the
// calls and completes a rewarded video only when told to.
class IAdPolicy {
public:
    virtual ~IAdPolicy() = default;
    virtual void UpdateBannerOnAction(BannerActionType action) = 0;
    // `onComplete` runs on the main thread, in a later frame, and only if the video was watched to
    // the end. It may outlive what it rewards: capture a handle, not a pointer.
    virtual void ShowRewardedVideo(AdSource source, std::function<void()> onComplete, const std::string& text,
                                   bool showMessage) = 0;
    // A full-screen ad at a moment of the game; the policy's cool-down decides whether it shows.
    virtual void ShowInterstitial(AdSource source) = 0;
    // Whether the rewarded-video prompt is on screen (asking, or while its video plays).
    virtual bool IsRewardedVideoPromptShown() const = 0;

    // Raised when the banner shows, hides or changes its size, after the change. The banner is none
    // when the policy has never had one; a hidden banner still tells its size.
    core::Event<const BannerSize*, bool> OnBannerUpdate;
};

class RecordingAdPolicy : public IAdPolicy {
public:
    void UpdateBannerOnAction(BannerActionType action) override;
    void ShowRewardedVideo(AdSource source, std::function<void()> onComplete, const std::string& text,
                           bool showMessage) override;
    void ShowInterstitial(AdSource source) override;
    // An offered video shows its prompt until it is finished or closed.
    bool IsRewardedVideoPromptShown() const override { return static_cast<bool>(pending); }
    // Finishes the latest offered video as watched.
    bool CompleteRewardedVideo();
    // The player closes the prompt without watching: nothing is paid.
    void CloseRewardedVideo() { pending = nullptr; }

    std::vector<BannerActionType> bannerActions;
    std::vector<AdSource> offers;
    std::vector<AdSource> interstitials;
    std::function<void()> pending;
};

// Whether a nest of the house's hideBannerWhenOccupied list is in the room the camera shows and
// holds an animal: the banner must not cover it. False without a house or a camera.
bool CurrentRoomHidesBanner(const engine::Scene& scene);

}  // namespace game
