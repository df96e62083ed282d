#pragma once
#include "ads/core/ad_system.h"
#include "platform/ads/superawesome/awesome_ads.h"

namespace ads {

// Registered under "super_awesome_ads"; on Android only from API level 26 (Oreo).
class SaAdSystemInstaller : public IInitializeAdSystem, public IValidateAdSystem {
public:
    SaAdSystemInstaller(AdRuntime& runtime, platform::ads::IAwesomeAds& sdk) : _runtime(runtime), _sdk(sdk) {}
    bool ShouldUse() override;
    core::Task<std::vector<std::shared_ptr<IAd>>> InitializeAsync(std::stop_token token) override;

private:
    AdRuntime& _runtime;
    platform::ads::IAwesomeAds& _sdk;
};

}  // namespace ads
