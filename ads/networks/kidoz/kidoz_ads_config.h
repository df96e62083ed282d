#pragma once
#include <string>

#include "core/result.h"
#include "platform/json/json.h"

namespace ads {

// The network's authored asset, "KidozAdsConfiguration". The id and token stay in the asset and
// are handed to the SDK only.
struct KidozAdsConfig {
    static constexpr const char* ResourcesConfigName = "KidozAdsConfiguration";
    static constexpr const char* TypeName = "KidozAdsConfig";

    std::string _developerId;
    std::string _securityToken;
    bool _enableBanner = true, _enableInterstitial = true, _enableRewarded = true;
    int _bannerPosition = 1;

    static core::Result<KidozAdsConfig> Read(const platform::json::Json& asset);
};

}  // namespace ads
