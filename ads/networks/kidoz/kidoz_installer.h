#pragma once
#include "ads/core/ad_system.h"
#include "platform/ads/kidoz/kidoz_sdk.h"

namespace ads {

// Registered under "kidoz": starts the SDK with the asset's id and token, waits (as long as it
// takes) until it says it is initialised, then makes the enabled ads.
class KidozAdSystemInstaller : public IInitializeAdSystem {
public:
    KidozAdSystemInstaller(AdRuntime& runtime, platform::ads::IKidozSdk& sdk) : _runtime(runtime), _sdk(sdk) {}
    core::Task<std::vector<std::shared_ptr<IAd>>> InitializeAsync(std::stop_token token) override;

private:
    AdRuntime& _runtime;
    platform::ads::IKidozSdk& _sdk;
};

}  // namespace ads
