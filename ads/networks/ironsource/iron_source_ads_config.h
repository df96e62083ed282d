#pragma once
#include <string>
#include <vector>

#include "core/result.h"
#include "platform/ads/ad_device.h"
#include "platform/ads/ironsource/iron_source_agent.h"
#include "platform/json/json.h"

namespace ads {

enum class BannerSizes { BANNER = 0, LARGE = 1, RECTANGLE = 2, SMART = 3 };
const char* BannerSizesName(BannerSizes size);

struct IronSourceCustomBannerSize {
    bool ShouldUseCustomSize = false;
    int PercentageWidth = 0;  // percent of the screen width
};

struct MediationNetworkFlag {
    std::string Type;
    std::string Key;
    std::string Value;
};

struct IronSourceMediationNetwork {
    std::string _name;
    std::vector<MediationNetworkFlag> _flags;
    // An absent or empty value is stored as the empty string.
    void AddFlag(std::string type, std::string key, std::string value = {});
};

// Passes the mediated networks' flags to the SDK, in order; an empty value takes `isChildDirected`.
struct IronSourceMediationNetworkIntegrationHelper {
    std::vector<IronSourceMediationNetwork> networks;
    void Integrate(platform::ads::IIronSourceAgent& agent, bool isChildDirected) const;
};

// The network's authored asset, "IronSourceAdsConfiguration". The keys stay in the asset and are
// handed to the SDK only.
struct IronSourceAdsConfig {
    static constexpr const char* ResourcesConfigName = "IronSourceAdsConfiguration";
    static constexpr const char* TypeName = "IronSourceAdsConfig";

    bool _isChildDirected = true;
    bool _enableBanner = true, _enableInterstitial = true, _enableRewarded = true;
    IronSourceCustomBannerSize _customBannerSize;
    BannerSizes _bannerSizes = BannerSizes::BANNER;
    platform::ads::IronSourceBannerPosition _bannerPosition = platform::ads::IronSourceBannerPosition::BOTTOM;
    bool _shouldUseAdmobAdaptiveBanner = false;
    std::string _androidKey, _iosKey, _amazonKey;
    std::vector<IronSourceMediationNetwork> _mediationNetworks;

    const std::string& Key(platform::ads::PlatformKind platform) const {
        return platform == platform::ads::PlatformKind::IPhone ? _iosKey : _androidKey;
    }
    static core::Result<IronSourceAdsConfig> Read(const platform::json::Json& asset);
};

}  // namespace ads
