/*
 * Applies network settings to the installed ads: entries are matched to ads by network name, each
 * match sets a priority, and ads whose network was not listed as enabled are switched off.
 */
#include "ads/core/ad_networks.h"

#include <set>

#include "ads/core/ad_system.h"

namespace ads {

const AdNetworkInfo* AdNetworks::GetNetworkInfo(const std::string& name) const {
    if (!config) return nullptr;
    for (const auto& info : *config)
        if (info.network == name) return &info;
    return nullptr;
}

void AdNetworks::ApplyTo(AdSystem& system) const {
    std::set<std::string> enabled;
    const auto* ads = system.Ads();
    if (config)
        for (const AdNetworkInfo& info : *config) {
            // For a network listed twice the later priority stands, and one enabled entry is
            // enough to keep it on.
            if (ads)
                for (const auto& ad : *ads)
                    if (ad->NetworkName() == info.network) system.SetPriority(ad.get(), info.priority);
            if (info.enabled) enabled.insert(info.network);
        }
    // Without a config the set is empty, so every installed ad is disabled.
    if (ads)
        for (const auto& ad : *ads)
            if (!enabled.count(ad->NetworkName())) ad->SetEnabled(false);
}

AdNetworks AdNetworks::StandAloneDefaults() {
    AdNetworks defaults;
    defaults.config = std::vector<AdNetworkInfo>{{10, AdNetworkNames::Mock, true}};
    return defaults;
}

core::Task<void> AdsInitializeBehaviour(AdSystem& system) {
    co_await system.InstallAsync();
    // The download of network settings gives nothing in this build.
    std::optional<AdNetworks> downloaded;
    (downloaded ? *downloaded : AdNetworks::StandAloneDefaults()).ApplyTo(system);
}

}  // namespace ads
