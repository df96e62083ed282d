#include "ads/views/simulated_ad_module.h"

#include "ads/networks/registrations.h"
#include "ads/views/ad_drivers_step.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene.h"

namespace ads {

SimulatedAdModule::SimulatedAdModule(engine::Engine& engine, const platform::json::Json& assets, std::uint64_t seed)
    : _engine(engine),
      _screen(engine.GetClock()),
      _ironSource(engine.GetClock(), _screen, seed),
      _kidoz(engine.GetClock(), _screen, seed + 1),
      _superAwesome(engine.GetClock(), _screen, seed + 2),
      _runtime{engine.GetClock(), engine.Frames(), engine.GetRandom(), _device, _resources},
      _appRunning(std::make_shared<DestroyNotifyComponent>()),
      _pause(_ironSource) {
    // The game's SDKs are Android's: the simulated device is an Android phone whose screen is the
    // engine's, at the baseline density of its logical pixels.
    _device.platform = platform::ads::PlatformKind::Android;
    _device.hasBridge = true;
    _device.metrics = {160, 160};
    _device.screenWidth = engine.GetScreen().width;
    _device.screenHeight = engine.GetScreen().height;
    if (auto read = platform::ads::MemoryAdResources::FromDocument(assets)) _resources = std::move(*read);
    AdNetworkSdks sdks{_ironSource, _kidoz, _superAwesome};
    _system = std::make_unique<AdSystem>(_runtime, GameAdRegistrations(_runtime, sdks), _appRunning);
    _pumpToken = engine.Pumps().Add([this] { Pump(); });
}

SimulatedAdModule::~SimulatedAdModule() {
    _engine.Pumps().Remove(_pumpToken);
    // The app stops: an installation still under way is cancelled.
    _appRunning.reset();
    _system.reset();
}

void SimulatedAdModule::Pump() {
    _screen.Tick();
    for (platform::ads::SimulatedNetwork* network : Networks()) network->Pump();
    _resources.Pump();
    _dispatcher.Pump();
}

void SimulatedAdModule::AttachTo(engine::Scene& scene) {
    scene.CreateObject("LoadAdSystem").AddComponent<AdDriversStep>(*_system, _pause);
}

}  // namespace ads
