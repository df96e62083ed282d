/*
 * Holds the settings for the SuperAwesome ads, with defaults that turn every kind on, and the
 * reader that fills them from the asset.
 */
#pragma once
#include "ads/core/ad_key_config.h"
#include "core/result.h"
#include "platform/json/json.h"

namespace ads {

// The asset stores these numbers, so renumbering would change what existing assets mean: 2 selects
// 728 × 90.
enum class SABannerSize { Size300X50 = 0, Size320X50 = 1, Size728X90 = 2, Size300X250 = 3 };

struct SaBannerAdsConfig {
    int _position = 1;  // 0: top, anything else: bottom
    // Kept as a plain int because the asset may hold a number outside the enum.
    int _size = static_cast<int>(SABannerSize::Size320X50);
};

struct SaInterstitialAdsConfig {
    bool _enableBackButton = true;
};

struct SaRewardedAdsConfig {
    bool _enableBackButton = true;
    bool _enableCloseButton = true;
    bool _enableCloseAtEnd = true;
};

// The network's authored asset, "SuperAwesomeAdsConfiguration"; the placements are the Android
// values of its key configuration.
struct SaAdsConfig {
    static constexpr const char* ResourcesConfigName = "SuperAwesomeAdsConfiguration";
    static constexpr const char* TypeName = "SaAdsConfig";

    bool _enableBanner = true, _enableInterstitial = true, _enableRewarded = true;
    SaBannerAdsConfig _bannerConfig;
    SaInterstitialAdsConfig _interstitialConfig;
    SaRewardedAdsConfig _rewardedConfig;
    AdKeyConfig _keyConfig;

    static core::Result<SaAdsConfig> Read(const platform::json::Json& asset);
};

}  // namespace ads
