#pragma once
#include <optional>

#include "ads/core/ad.h"
#include "ads/core/ad_base.h"
#include "ads/core/ad_impression_data.h"
#include "ads/networks/ironsource/iron_source_ads_config.h"
#include "platform/ads/ironsource/iron_source_agent.h"

namespace ads {

// The mediation SDK's banner. The SDK shows a banner by itself as it loads; the adapter keeps it
// hidden until Show().
class IronSourceBannerAd : public AdBase<IBannerAd> {
public:
    IronSourceBannerAd(AdRuntime& runtime, platform::ads::IIronSourceAgent& agent,
                       platform::ads::IronSourceBannerSize bannerSize,
                       platform::ads::IronSourceBannerPosition bannerPosition,
                       IronSourceCustomBannerSize customBannerSize, bool adaptiveAdMob);

    core::Task<AdLoadState> RequestAsync(std::stop_token token) override;
    bool Show() override;
    void Hide() override;
    bool IsVisible() const override { return _isVisible; }
    int SizeInPixels() const override { return _sizeInPixels; }

    // The size object of the next request: the configured one, or the custom size by screen width.
    platform::ads::IronSourceBannerSize RequestSize() const;
    // The height in density-independent units that the size table gives a size object.
    int TableHeight(const platform::ads::IronSourceBannerSize& size) const;

    core::Event<const std::optional<AdImpressionData>&> OnAdImpressionDataReceived;
    core::Event<> AdOpened;
    core::Event<> AdClosed;

protected:
    void OnEnabledChanged(bool enabled) override;

private:
    void OnLoaded();

    platform::ads::IIronSourceAgent& _agent;
    platform::ads::IronSourceBannerSize _bannerSize;
    platform::ads::IronSourceBannerPosition _bannerPosition;
    IronSourceCustomBannerSize _customBannerSize;
    bool _adaptiveAdMob;
    bool _firstEntry = true;
    bool _isVisible = false;
    int _sizeInPixels = 0;
};

}  // namespace ads
