#pragma once
#include <cstdint>
#include <optional>

#include "ads/core/ad.h"
#include "ads/core/ad_impression_data.h"
#include "core/event.h"
#include "core/tasks/task.h"
#include "core/tasks/timers.h"
#include "engine/scene/behaviour.h"
#include "game/services/ad_policy.h"
#include "game/services/game_analytics.h"

namespace engine {
class Scene;
}
namespace platform {
class IStoredSettings;
}

namespace ads {

class AdSystem;
class IMasterVolume;
class IronSourceRewardedAd;
class IronSourceInterstitialAd;
class IronSourceBannerAd;

// The game's ad policy: starts the ad module with the game, shows a rewarded video on request,
// an interstitial when its cool-down allows, and a banner that follows the screen the player is
// on. All three are the mediation network's ads. One per game scene; main thread only.
class AdsManager : public engine::Behaviour {
public:
    using BannerActionType = game::BannerActionType;
    enum class AdStatus : std::int32_t {
        AdStarted = 0,
        AdWatched = 1,
        AdCanceled = 2,
        AdFailed = 3,
        AlreadyPlaying = 4
    };
    enum class BannerStatus : std::int32_t {
        BannerShow = 0,
        BannerHide = 1,
        BannerAlreadyShow = 2,
        NullBanner = 3,
        FailedToShow = 4
    };
    static constexpr const char* IronSourceNetworkName = "ironsource";

    struct Services {
        AdSystem* system = nullptr;
        IMasterVolume* volume = nullptr;
        // Where the sounds setting ("SoundsEnabled") is kept; the volume comes back to it.
        const platform::IStoredSettings* settings = nullptr;
    };

    explicit AdsManager(Services services) : _services(services) {}
    // The scene's manager, or null.
    static AdsManager* Instance(const engine::Scene& scene);

    int interstitialInitialCulldownTime = 120;
    int interstitialCullDownTime = 240;

    // Starts the installation (without waiting) and the first interstitial cool-down.
    void Awake() override;
    void OnDestroy() override;
    // Follows the known banner: a size change, or a show or hide that did not come from here, is
    // told through OnBannerUpdate as the policy's own are.
    void Update() override;

    // Never fails: the outcome is the status.
    core::Task<AdStatus> ShowRewardedAdAsync(game::AdSource adSource);
    // True when an interstitial was shown.
    core::Task<bool> ShowInterstitialAdAsync(game::AdSource adSource);
    void ShowInterstitial(game::AdSource adSource);

    void UpdateBannerOnAction(BannerActionType type);
    void TryShowBanners();
    void HideBannerAds();
    void RetryShowBannerAds();
    BannerStatus ShowBannerAds(bool state);

    bool IsInterstitialCulldownPassed() const;
    void ResetInterstitialCulldownTimer();
    int InterstitialCulldownTimeLeft() const;

    // Raised when the policy shows or hides the banner (the banner may be none), and when the shown
    // banner changes its size.
    core::Event<IBannerAd*, bool> OnBannerUpdate;

    bool IsWatching() const { return _isWatching; }
    IBannerAd* KnownBanner() const { return _bannerAd; }
    BannerActionType CurrentBannerAction() const { return _currentBannerActionType; }
    bool BannerRetryPending() const { return _bannerRetry != 0; }

private:
    struct Attached {
        IAd* ad = nullptr;
        core::Event<const std::optional<AdImpressionData>&>::Token token = 0;
    };
    double Now() const;
    void SetVolume(float volume);
    float SoundsVolume() const;
    void CancelBannerRetries();
    void Detach(Attached& attached);
    template <class Ad>
    void AttachImpressionHandler(Ad& ad, Attached& slot);
    void SendImpression(const std::optional<AdImpressionData>& data);
    void RaiseBannerUpdate(IBannerAd* banner, bool visible);

    Services _services;
    double _interstitialCulldownEndTime = 0;
    bool _isWatching = false;
    IAd* _watchedIrounsourceAd = nullptr;
    IBannerAd* _bannerAd = nullptr;
    BannerActionType _currentBannerActionType = BannerActionType::Undefined;
    core::Timers::TimerId _bannerRetry = 0;
    // What OnBannerUpdate said last.
    bool _reportedBannerVisible = false;
    int _reportedBannerSize = 0;
    Attached _rewardedImpression, _interstitialImpression, _bannerImpression;
};

}  // namespace ads
