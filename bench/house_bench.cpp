// A frame of a busy house: 60 animals in every stage (eggs in their nests, opened eggs, babies and
// adults on the floor) among 60 items (the rooms' own and copies of them), headless. Once per frame the engine runs the
// input dispatch, the animals, the items, the camera and the skeletons; the draw-list variant adds
// what a backend is handed.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/game_session.h"
#include "bench/furnished_content.h"
#include "core/log.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "game/world/developed_stage.h"
#include "game/world/growing_animal.h"
#include "game/world/house.h"
#include "platform/memory_stored_settings.h"

namespace {

const std::string kContent = std::string(NESTLING_BUILD_DIR) + "/content";
constexpr core::Ticks kStart = core::TicksFromUnixMicros(1'767'225'600'000'000);
constexpr int kAnimals = 60;
constexpr int kItems = 60;

std::unique_ptr<app::GameSession> BusyHouse() {
    core::Log::SetConsole(false);
    game::GameContent content = bench::FurnishedContent(kContent, kItems);
    app::SessionOptions so;
    so.utcStart = kStart;
    so.seed = 11;
    auto session =
        std::make_unique<app::GameSession>(std::move(content), so, std::make_unique<platform::MemoryStoredSettings>());
    session->Start();
    game::House* house = session->House();
    const game::Stage stages[] = {game::Stage::Egg, game::Stage::Hatched, game::Stage::EarlyHatched,
                                  game::Stage::Upgraded};
    const auto& formulas = session->Content().catalogue.formulas;
    for (int i = 0; i < kAnimals; ++i) {
        game::GrowingAnimal* animal = house->AddAnimal(&formulas[static_cast<std::size_t>(i) % formulas.size()], false);
        if (game::DevelopedStage* stage = animal ? animal->DevelopedStage() : nullptr)
            stage->state.CurrentStage = stages[i % 4];
    }
    core::Ticks now = kStart;
    for (int i = 0; i < 120; ++i) {  // everything started and walking
        now += core::kTicksPerSecond / 60;
        session->Frame(1.0 / 60, now);
    }
    return session;
}

void BM_BusyHouseFrame(benchmark::State& state) {
    auto session = BusyHouse();
    core::Ticks now = kStart + 2 * core::kTicksPerSecond;
    for (auto _ : state) {
        now += core::kTicksPerSecond / 60;
        session->Frame(1.0 / 60, now);
    }
}
BENCHMARK(BM_BusyHouseFrame)->Unit(benchmark::kMicrosecond);

void BM_BusyHouseFrameAndDrawList(benchmark::State& state) {
    auto session = BusyHouse();
    core::Ticks now = kStart + 2 * core::kTicksPerSecond;
    for (auto _ : state) {
        now += core::kTicksPerSecond / 60;
        session->Frame(1.0 / 60, now);
        benchmark::DoNotOptimize(session->Engine().BuildDrawList().Items().data());
    }
}
BENCHMARK(BM_BusyHouseFrameAndDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
