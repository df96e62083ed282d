/*
 * Turns the authored JSON asset into a configuration struct and hands the mediation flags in it to
 * the SDK agent. Read starts from the struct's defaults, overwrites what the asset names and
 * returns either the whole configuration or a fault with its path. Nested objects get an
 * AssetFields reader of their own, so that their faults carry the nested path. Integrate is the
 * later step: it walks the networks Read collected and sends each flag as a key and a value.
 */
#include "ads/networks/ironsource/iron_source_ads_config.h"

#include "ads/networks/config_asset.h"
#include "core/log.h"

namespace ads {

// These names serve twice: Read matches the asset's text against them, and the installer passes
// them on to name the SDK's size object. Changing one therefore changes both the asset format and
// the size asked for. A value outside the enum gives "BANNER".
const char* BannerSizesName(BannerSizes size) {
    switch (size) {
        case BannerSizes::BANNER:
            return "BANNER";
        case BannerSizes::LARGE:
            return "LARGE";
        case BannerSizes::RECTANGLE:
            return "RECTANGLE";
        case BannerSizes::SMART:
            return "SMART";
    }
    return "BANNER";
}

void IronSourceMediationNetwork::AddFlag(std::string type, std::string key, std::string value) {
    _flags.push_back({std::move(type), std::move(key), std::move(value)});
}

void IronSourceMediationNetworkIntegrationHelper::Integrate(platform::ads::IIronSourceAgent& agent,
                                                            bool isChildDirected) const {
    for (const auto& network : networks)
        for (const auto& flag : network._flags) {
            // With isChildDirected true, a flag whose value is empty is sent as "true", while one
            // authored as "false" stays "false". Type is not sent.
            const std::string value = flag.Value.empty() ? (isChildDirected ? "true" : "false") : flag.Value;
            core::Log::Info("MediationNetwork - " + flag.Key + " - " + value);
            agent.setMetaData(flag.Key, value);
        }
}

core::Result<IronSourceAdsConfig> IronSourceAdsConfig::Read(const platform::json::Json& asset) {
    IronSourceAdsConfig c;
    AssetFields f(asset);
    // Members the asset leaves out keep the struct's defaults, so an asset without _enableBanner
    // still has the banner on. Faults found by this reader do not stop the reading; they wait for
    // the Done at the end.
    f.Bool("_isChildDirected", c._isChildDirected)
        .Bool("_enableBanner", c._enableBanner)
        .Bool("_enableInterstitial", c._enableInterstitial)
        .Bool("_enableRewarded", c._enableRewarded)
        .Bool("_shouldUseAdmobAdaptiveBanner", c._shouldUseAdmobAdaptiveBanner)
        .String("_androidKey", c._androidKey)
        .String("_iosKey", c._iosKey)
        .String("_amazonKey", c._amazonKey);
    if (const auto* custom = f.Find("_customBannerSize")) {
        AssetFields cf(*custom, "$._customBannerSize");
        cf.Bool("ShouldUseCustomSize", c._customBannerSize.ShouldUseCustomSize)
            .Int("PercentageWidth", c._customBannerSize.PercentageWidth);
        // A fault in a nested object returns at once, ahead of any fault the outer reader already
        // holds.
        if (auto s = cf.Done(); !s) return core::Fail(s.error());
    }
    if (const auto* size = f.Find("_bannerSizes")) {
        bool found = false;
        // The comma joins both assignments under the one condition. The match is exact, so "smart"
        // in lower case is a fault.
        for (BannerSizes b : {BannerSizes::BANNER, BannerSizes::LARGE, BannerSizes::RECTANGLE, BannerSizes::SMART})
            if (size->is_string() && *size == BannerSizesName(b)) c._bannerSizes = b, found = true;
        if (!found) f.Fail("$._bannerSizes: expected BANNER, LARGE, RECTANGLE or SMART");
    }
    if (const auto* position = f.Find("_bannerPosition")) {
        if (position->is_string() && *position == "TOP")
            c._bannerPosition = platform::ads::IronSourceBannerPosition::TOP;
        else if (position->is_string() && *position == "BOTTOM")
            c._bannerPosition = platform::ads::IronSourceBannerPosition::BOTTOM;
        else
            f.Fail("$._bannerPosition: expected TOP or BOTTOM");
    }
    if (const auto* networks = f.Find("_mediationNetworks")) {
        // The array check has to come before the loop, which indexes the value by position.
        if (!networks->is_array())
            return core::Fail(core::ErrorCode::Corrupted, "$._mediationNetworks: expected an array");
        for (std::size_t i = 0; i < networks->size(); ++i) {
            const std::string at = "$._mediationNetworks[" + std::to_string(i) + "]";
            IronSourceMediationNetwork network;
            AssetFields nf((*networks)[i], at);
            nf.String("_name", network._name);
            if (const auto* flags = nf.Find("_flags")) {
                if (!flags->is_array())
                    return core::Fail(core::ErrorCode::Corrupted, at + "._flags: expected an array");
                for (std::size_t k = 0; k < flags->size(); ++k) {
                    MediationNetworkFlag flag;
                    // The path grows with each level: a number as the Key of the first flag of the
                    // second network is reported as "$._mediationNetworks[1]._flags[0].Key:
                    // expected a string".
                    AssetFields ff((*flags)[k], at + "._flags[" + std::to_string(k) + "]");
                    ff.String("Type", flag.Type).String("Key", flag.Key).String("Value", flag.Value);
                    if (auto s = ff.Done(); !s) return core::Fail(s.error());
                    network.AddFlag(flag.Type, flag.Key, flag.Value);
                }
            }
            if (auto s = nf.Done(); !s) return core::Fail(s.error());
            c._mediationNetworks.push_back(std::move(network));
        }
    }
    if (auto s = f.Done(); !s) return core::Fail(s.error());
    return c;
}

}  // namespace ads
