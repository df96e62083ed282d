#pragma once
#include <string>

#include "core/event.h"

namespace platform::ads {

// The children's ad network's SDK component, by the SDK's own names. It starts when activated
// with its publisher id and security token; callbacks arrive on the main thread.
class IKidozSdk {
public:
    virtual ~IKidozSdk() = default;

    virtual void SetPublisherId(const std::string& publisherId) = 0;
    virtual void SetSecurityToken(const std::string& securityToken) = 0;
    // The component's object becomes active: the SDK starts.
    virtual void Activate() = 0;
    virtual bool isInitialised() = 0;

    virtual void loadBanner(bool autoShow, int position) = 0;
    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;
    virtual bool getIsInterstitialLoaded() = 0;
    virtual void loadInterstitialAd(bool autoShow) = 0;
    virtual void showInterstitial() = 0;
    virtual void loadRewardedAd(bool autoShow) = 0;
    virtual void showRewarded() = 0;

    core::Event<> bannerReady;
    core::Event<const std::string&> bannerLoadError;
    core::Event<> bannerNoOffers;
    core::Event<const std::string&> bannerContentLoadFailed;
    core::Event<const std::string&> interstitialReady;
    core::Event<const std::string&> interstitialOpen;
    core::Event<const std::string&> interstitialClose;
    core::Event<const std::string&> interstitialOnLoadFail;
    core::Event<const std::string&> interstitialOnNoOffers;
    core::Event<> rewardedReady;
    core::Event<> rewardedOpen;
    core::Event<> rewardedClose;
    core::Event<const std::string&> rewardedOnLoadFail;
    core::Event<> rewardedOnNoOffers;
    core::Event<> onRewardedDone;
    core::Event<> onRewardedVideoStarted;
};

}  // namespace platform::ads
