#pragma once
#include "ads/core/ad.h"
#include "ads/core/ad_base.h"
#include "platform/ads/kidoz/kidoz_sdk.h"

namespace ads {

// The children's network's banner; its size on screen is not known to the adapter (0).
class KidozBannerAd : public AdBase<IBannerAd> {
public:
    KidozBannerAd(AdRuntime& runtime, platform::ads::IKidozSdk& sdk, int bannerPosition);
    core::Task<AdLoadState> RequestAsync(std::stop_token token) override;
    bool Show() override;
    void Hide() override;
    bool IsVisible() const override { return _isVisible; }
    int SizeInPixels() const override { return 0; }
    core::Event<> AdOpened;
    core::Event<> AdClosed;

protected:
    void OnEnabledChanged(bool enabled) override;

private:
    platform::ads::IKidozSdk& _sdk;
    int _bannerPosition;
    bool _isVisible = false;
};

// No show state: a show lasts while the ad stays Loaded.
class KidozInterstitialAd : public AdBase<IInterstitialAd> {
public:
    KidozInterstitialAd(AdRuntime& runtime, platform::ads::IKidozSdk& sdk);
    core::Task<AdLoadState> RequestAsync(std::stop_token token) override;
    core::Task<bool> ShowAsync() override;
    core::Event<> AdOpened;
    core::Event<> AdClosed;

private:
    platform::ads::IKidozSdk& _sdk;
};

// No show state: a show lasts while the ad stays Loaded, and pays when the done callback came.
class KidozRewardedAd : public AdBase<IRewardedAd> {
public:
    KidozRewardedAd(AdRuntime& runtime, platform::ads::IKidozSdk& sdk);
    core::Task<AdLoadState> RequestAsync(std::stop_token token) override;
    core::Task<bool> ShowAsync() override;
    core::Event<> AdOpened;
    core::Event<> AdClosed;
    core::Event<> FailedToShow;
    core::Event<> Rewarded;

private:
    platform::ads::IKidozSdk& _sdk;
    bool _reward = false;
};

}  // namespace ads
