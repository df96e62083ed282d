/*
 * Reads the network's asset into a config struct, or returns the error from the field reader.
 */
#include "ads/networks/kidoz/kidoz_ads_config.h"

#include "ads/networks/config_asset.h"

namespace ads {

core::Result<KidozAdsConfig> KidozAdsConfig::Read(const platform::json::Json& asset) {
    KidozAdsConfig c;
    AssetFields f(asset);
    f.String("_developerId", c._developerId)
        .String("_securityToken", c._securityToken)
        .Bool("_enableBanner", c._enableBanner)
        .Bool("_enableInterstitial", c._enableInterstitial)
        .Bool("_enableRewarded", c._enableRewarded)
        .Int("_bannerPosition", c._bannerPosition);
    // The reads are chained without checks between them; Done gives their joint outcome, and on
    // failure the partly filled config is dropped.
    if (auto s = f.Done(); !s) return core::Fail(s.error());
    return c;
}

}  // namespace ads
