/*
 * Turns the network's JSON asset into a SaAdsConfig, starting from the defaults and overwriting
 * them field by field. The root switches are read first, then each section through its own
 * AssetFields, whose path names the section in errors. A section that Find does not return is
 * skipped and keeps its defaults.
 */
#include "ads/networks/superawesome/sa_ads_config.h"

#include "ads/networks/config_asset.h"

namespace ads {

core::Result<SaAdsConfig> SaAdsConfig::Read(const platform::json::Json& asset) {
    SaAdsConfig c;
    AssetFields f(asset);
    // The root's status is checked only at the end, so a failing section is reported before a
    // failing switch.
    f.Bool("_enableBanner", c._enableBanner)
        .Bool("_enableInterstitial", c._enableInterstitial)
        .Bool("_enableRewarded", c._enableRewarded);
    if (const auto* banner = f.Find("_bannerConfig")) {
        AssetFields bf(*banner, "$._bannerConfig");
        // No range is given here: a _size of 4 is left for SaBannerAd's constructor to reject.
        bf.Int("_position", c._bannerConfig._position).Int("_size", c._bannerConfig._size);
        if (auto s = bf.Done(); !s) return core::Fail(s.error());
    }
    if (const auto* interstitial = f.Find("_interstitialConfig")) {
        AssetFields inf(*interstitial, "$._interstitialConfig");
        inf.Bool("_enableBackButton", c._interstitialConfig._enableBackButton);
        if (auto s = inf.Done(); !s) return core::Fail(s.error());
    }
    if (const auto* rewarded = f.Find("_rewardedConfig")) {
        AssetFields rf(*rewarded, "$._rewardedConfig");
        rf.Bool("_enableBackButton", c._rewardedConfig._enableBackButton)
            .Bool("_enableCloseButton", c._rewardedConfig._enableCloseButton)
            .Bool("_enableCloseAtEnd", c._rewardedConfig._enableCloseAtEnd);
        if (auto s = rf.Done(); !s) return core::Fail(s.error());
    }
    if (const auto* keys = f.Find("_keyConfig")) {
        auto read = ReadAdKeyConfig(*keys);
        // The code becomes Corrupted whatever the nested error's was; the other sections pass
        // their error on unchanged.
        if (!read) return core::Fail(core::ErrorCode::Corrupted, "$._keyConfig" + read.error().Text().substr(1));
        c._keyConfig = *read;
    }
    if (auto s = f.Done(); !s) return core::Fail(s.error());
    return c;
}

}  // namespace ads
