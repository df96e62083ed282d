/*
 * Builds the fixed table that ties each network name of the game to a factory for its installer;
 * no installer is created until its factory is called.
 */
#include "ads/networks/registrations.h"

#include "ads/core/ad_networks.h"
#include "ads/networks/ironsource/iron_source_installer.h"
#include "ads/networks/kidoz/kidoz_installer.h"
#include "ads/networks/superawesome/sa_installer.h"

namespace ads {

std::vector<AdSystemInitializerAttribute> GameAdRegistrations(AdRuntime& runtime, const AdNetworkSdks& sdks) {
    // The factories outlive this call, so they capture pointers to the runtime and the SDKs
    // themselves and do not depend on the sdks struct, which may be a temporary.
    AdRuntime* rt = &runtime;
    auto* ironSource = &sdks.ironSource;
    auto* kidoz = &sdks.kidoz;
    auto* superAwesome = &sdks.superAwesome;
    return {
        {"IronSourceAdSystemInstaller", AdNetworkNames::IronSource, false, false, false,
         [rt, ironSource] { return std::make_unique<IronSourceAdSystemInstaller>(*rt, *ironSource); }},
        {"KidozAdSystemInstaller", AdNetworkNames::Kidoz, false, false, false,
         [rt, kidoz] { return std::make_unique<KidozAdSystemInstaller>(*rt, *kidoz); }},
        {"SaAdSystemInstaller", AdNetworkNames::SuperAwesomeAds, false, false, false,
         [rt, superAwesome] { return std::make_unique<SaAdSystemInstaller>(*rt, *superAwesome); }},
    };
}

}  // namespace ads
