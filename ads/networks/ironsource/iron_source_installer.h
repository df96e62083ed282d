#pragma once
#include "ads/core/ad_system.h"
#include "platform/ads/ironsource/iron_source_agent.h"

namespace ads {

// Registered under "ironsource": reads the configuration asset, passes the mediation flags,
// initialises the SDK and makes the enabled ads (rewarded, banner, interstitial).
class IronSourceAdSystemInstaller : public IInitializeAdSystem {
public:
    IronSourceAdSystemInstaller(AdRuntime& runtime, platform::ads::IIronSourceAgent& agent)
        : _runtime(runtime), _agent(agent) {}
    core::Task<std::vector<std::shared_ptr<IAd>>> InitializeAsync(std::stop_token token) override;

private:
    AdRuntime& _runtime;
    platform::ads::IIronSourceAgent& _agent;
};

// Forwards the app's pauses and resumes to the SDK; lives as long as the app.
class IronSourceUtilBehaviour {
public:
    explicit IronSourceUtilBehaviour(platform::ads::IIronSourceAgent& agent) : _agent(agent) {}
    void OnApplicationPause(bool paused) { _agent.onApplicationPause(paused); }

private:
    platform::ads::IIronSourceAgent& _agent;
};

}  // namespace ads
