#pragma once
#include <cstdint>
#include <memory>

#include "ads/core/ad_runtime.h"
#include "ads/core/ad_system.h"
#include "ads/core/app_playing_token_source.h"
#include "ads/core/dispatcher.h"
#include "ads/networks/ironsource/iron_source_installer.h"
#include "core/event.h"
#include "platform/ads/ad_device.h"
#include "platform/ads/ad_resources.h"
#include "platform/ads/ironsource/simulated_iron_source.h"
#include "platform/ads/kidoz/simulated_kidoz.h"
#include "platform/ads/simulated_ad_screen.h"
#include "platform/ads/superawesome/simulated_awesome_ads.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace ads {

// The ad module as the game runs it here: the registry with the game's three networks over their
// simulated SDKs, the simulated device and screen, the configuration assets, the Dispatcher, all
// pumped in the engine's frame (the SDKs' callbacks, then the Dispatcher, after input). Lives as
// long as the app: made before the game scene, gone after it, and before the engine.
class SimulatedAdModule {
public:
    // `assets`: {"IronSourceAdsConfiguration": {...}, ...}.
    SimulatedAdModule(engine::Engine& engine, const platform::json::Json& assets, std::uint64_t seed);
    ~SimulatedAdModule();
    SimulatedAdModule(const SimulatedAdModule&) = delete;
    SimulatedAdModule& operator=(const SimulatedAdModule&) = delete;

    // Steps the load drivers in the scene's frame, forwards the app's pauses to the SDK.
    void AttachTo(engine::Scene& scene);

    AdSystem& System() { return *_system; }
    AdRuntime& Runtime() { return _runtime; }
    Dispatcher& GetDispatcher() { return _dispatcher; }
    platform::ads::SimulatedAdScreen& Screen() { return _screen; }
    platform::ads::SimulatedAdDevice& Device() { return _device; }
    platform::ads::MemoryAdResources& Resources() { return _resources; }
    platform::ads::SimulatedIronSource& IronSource() { return _ironSource; }
    platform::ads::SimulatedKidoz& Kidoz() { return _kidoz; }
    platform::ads::SimulatedAwesomeAds& SuperAwesome() { return _superAwesome; }
    // The three simulated networks, for settings that apply to all.
    std::vector<platform::ads::SimulatedNetwork*> Networks() { return {&_ironSource, &_kidoz, &_superAwesome}; }
    IronSourceUtilBehaviour& PauseForwarder() { return _pause; }

private:
    void Pump();

    engine::Engine& _engine;
    platform::ads::SimulatedAdScreen _screen;
    platform::ads::SimulatedIronSource _ironSource;
    platform::ads::SimulatedKidoz _kidoz;
    platform::ads::SimulatedAwesomeAds _superAwesome;
    platform::ads::SimulatedAdDevice _device;
    platform::ads::MemoryAdResources _resources;
    AdRuntime _runtime;
    std::shared_ptr<DestroyNotifyComponent> _appRunning;
    std::unique_ptr<AdSystem> _system;
    Dispatcher _dispatcher;
    IronSourceUtilBehaviour _pause;
    core::Event<>::Token _pumpToken = 0;
};

}  // namespace ads
