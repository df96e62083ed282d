#pragma once
#include <optional>

#include "ads/core/ad.h"
#include "ads/core/ad_base.h"
#include "ads/core/ad_impression_data.h"
#include "platform/ads/ironsource/iron_source_agent.h"

namespace ads {

// The mediation SDK's interstitial: loaded on request; after every close the SDK is asked for
// the next one at once, so the ad stays Loaded until the SDK says otherwise.
class IronSourceInterstitialAd : public AdBase<IInterstitialAd> {
public:
    IronSourceInterstitialAd(AdRuntime& runtime, platform::ads::IIronSourceAgent& agent);

    core::Task<AdLoadState> RequestAsync(std::stop_token token) override;
    core::Task<bool> ShowAsync() override;
    AdShowState ShowState() const { return _showState; }

    core::Event<const std::optional<AdImpressionData>&> OnAdImpressionDataReceived;

private:
    platform::ads::IIronSourceAgent& _agent;
    AdShowState _showState = AdShowState::Waiting;
};

}  // namespace ads
