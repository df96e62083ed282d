#pragma once
#include <vector>

#include "ads/core/ad_system.h"

namespace platform::ads {
class IIronSourceAgent;
class IKidozSdk;
class IAwesomeAds;
}  // namespace platform::ads

namespace ads {

// The SDKs the game's networks talk to; they outlive the ad system.
struct AdNetworkSdks {
    platform::ads::IIronSourceAgent& ironSource;
    platform::ads::IKidozSdk& kidoz;
    platform::ads::IAwesomeAds& superAwesome;
};

// The networks registered in the game, in their fixed order: "ironsource", "kidoz",
// "super_awesome_ads". The test network is not among them.
std::vector<AdSystemInitializerAttribute> GameAdRegistrations(AdRuntime& runtime, const AdNetworkSdks& sdks);

}  // namespace ads
