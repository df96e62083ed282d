/*
 * Declares the three SuperAwesome ad kinds over one SDK interface, each built for a single
 * placement number that PlacementId() reports. RequestAsync loads an ad under a stop token and
 * answers with a load state; SDK events come in through the private OnEvent. A banner is then
 * shown and hidden by plain calls, while the full-screen kinds return a task holding a bool.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "ads/core/ad.h"
#include "ads/core/ad_base.h"
#include "ads/networks/superawesome/sa_ads_config.h"
#include "platform/ads/superawesome/awesome_ads.h"

namespace ads {

// Each ad keeps its placement and ignores the SDK's events for any other.
class SaBannerAd : public AdBase<IBannerAd>, public IPlacementId {
public:
    // Throws std::out_of_range for a size outside SABannerSize (after setting 300 × 50).
    SaBannerAd(AdRuntime& runtime, platform::ads::IAwesomeAds& sdk, std::int32_t placement,
               const SaBannerAdsConfig& config);
    core::Task<AdLoadState> RequestAsync(std::stop_token token) override;
    bool Show() override;
    void Hide() override;
    // Answered from the flag kept here, without asking the SDK; it is false until the ad changes
    // it.
    bool IsVisible() const override { return _isVisible; }
    // Reports 0 whatever size was configured, so a layout cannot reserve room for the strip from
    // this value.
    int SizeInPixels() const override { return 0; }
    std::int32_t PlacementId() const override { return _placement; }
    core::Event<> AdOpened;
    core::Event<> AdClosed;

protected:
    void OnEnabledChanged(bool enabled) override;

private:
    void OnEvent(platform::ads::SAEvent event);
    // Shared ownership: the banner object can outlive this ad if another holder keeps a copy.
    std::shared_ptr<platform::ads::ISABannerAd> _banner;
    std::int32_t _placement;
    bool _isVisible = false;
};

class SaInterstitialAd : public AdBase<IInterstitialAd>, public IPlacementId {
public:
    // Throws std::out_of_range when the screen's orientation is none the SDK knows.
    SaInterstitialAd(AdRuntime& runtime, platform::ads::IAwesomeAds& sdk, std::int32_t placement,
                     const SaInterstitialAdsConfig& config);
    core::Task<AdLoadState> RequestAsync(std::stop_token token) override;
    core::Task<bool> ShowAsync() override;
    std::int32_t PlacementId() const override { return _placement; }

private:
    void OnEvent(platform::ads::SAEvent event);
    // Held by reference and not owned, so the SDK object must outlive the ad.
    platform::ads::ISAFullScreenAd& _sdk;
    std::int32_t _placement;
};

class SaRewardedAd : public AdBase<IRewardedAd>, public IPlacementId {
public:
    SaRewardedAd(AdRuntime& runtime, platform::ads::IAwesomeAds& sdk, std::int32_t placement,
                 const SaRewardedAdsConfig& config);
    core::Task<AdLoadState> RequestAsync(std::stop_token token) override;
    core::Task<bool> ShowAsync() override;
    std::int32_t PlacementId() const override { return _placement; }
    AdShowState ShowState() const { return _showState; }

private:
    void OnEvent(platform::ads::SAEvent event);
    platform::ads::ISAFullScreenAd& _sdk;
    std::int32_t _placement;
    // Waiting is the value before a first show; callers read it through ShowState().
    AdShowState _showState = AdShowState::Waiting;
};

}  // namespace ads
