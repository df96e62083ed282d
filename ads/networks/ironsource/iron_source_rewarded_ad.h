#pragma once
#include <optional>

#include "ads/core/ad.h"
#include "ads/core/ad_base.h"
#include "ads/core/ad_impression_data.h"
#include "platform/ads/ironsource/iron_source_agent.h"

namespace ads {

// The mediation SDK's rewarded video. The SDK loads videos on its own and reports availability;
// a show waits for the close, then up to WaitRewardMilliseconds of real time for a reward that
// comes after it.
class IronSourceRewardedAd : public AdBase<IRewardedAd> {
public:
    IronSourceRewardedAd(AdRuntime& runtime, platform::ads::IIronSourceAgent& agent);

    core::Task<AdLoadState> RequestAsync(std::stop_token token) override;
    core::Task<bool> ShowAsync() override;
    AdShowState ShowState() const { return _showState; }

    core::Event<const std::optional<AdImpressionData>&> OnAdImpressionDataReceived;

private:
    platform::ads::IIronSourceAgent& _agent;
    AdShowState _showState = AdShowState::Waiting;
    bool _success = false;
};

// The SDK's impression, as the module records it.
std::optional<AdImpressionData> IronSourceImpression(
    const std::optional<platform::ads::IronSourceImpressionData>& data);

}  // namespace ads
