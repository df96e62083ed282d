// The ad module's share of a frame: the simulated SDKs' pump, the Dispatcher and the nine load
// drivers, with every ad loaded (the drivers at rest) and with none to be had (every driver
// counting down to its next try).
#include <benchmark/benchmark.h>

#include "ads/core/ad_system.h"
#include "ads/views/simulated_ad_module.h"
#include "core/tasks/spawn.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene.h"

namespace {

using platform::json::Json;

Json Assets() {
    return Json{
        {"IronSourceAdsConfiguration", {{"type", "IronSourceAdsConfig"}}},
        {"KidozAdsConfiguration", {{"type", "KidozAdsConfig"}}},
        {"SuperAwesomeAdsConfiguration",
         {{"type", "SaAdsConfig"},
          {"_keyConfig",
           {{"_rewarded", {{"Android", 1}}}, {"_interstitial", {{"Android", 2}}}, {"_banner", {{"Android", 3}}}}}}}};
}

void AdModuleFrame(benchmark::State& state, platform::ads::FillMode fill) {
    engine::Engine eng(engine::EngineOptions{});
    ads::SimulatedAdModule module(eng, Assets(), 1);
    for (auto* network : module.Networks()) network->fill = fill;
    eng.LoadScene([&](engine::Scene& scene) { module.AttachTo(scene); });
    core::Spawn(module.System().Lifetime(), module.System().InstallAsync());
    double t = 0;
    for (int i = 0; i < 600; ++i) eng.Frame(1.0 / 60, 0);  // installed, and every first load over
    for (auto _ : state) {
        eng.Frame(1.0 / 60, 0);
        t += 1.0 / 60;
    }
    benchmark::DoNotOptimize(t);
}

void BM_AdModuleFrameAllLoaded(benchmark::State& state) { AdModuleFrame(state, platform::ads::FillMode::Always); }
void BM_AdModuleFrameAllRetrying(benchmark::State& state) { AdModuleFrame(state, platform::ads::FillMode::Never); }
// The frame of the same engine with an empty scene and no ad module, for the difference.
void BM_EmptyEngineFrame(benchmark::State& state) {
    engine::Engine eng(engine::EngineOptions{});
    eng.LoadScene([](engine::Scene&) {});
    for (auto _ : state) eng.Frame(1.0 / 60, 0);
}

BENCHMARK(BM_AdModuleFrameAllLoaded);
BENCHMARK(BM_AdModuleFrameAllRetrying);
BENCHMARK(BM_EmptyEngineFrame);

}  // namespace
