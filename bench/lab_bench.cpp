// The lab's two costs per frame: one fixed physics step of the growing screen's cells, and one
// search of the discovery board for the group a held piece would merge.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/random.h"
#include "engine/loop/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"
#include "game/lab/new_formula_board.h"

namespace {

// A walled area of 8.5 × 14 units with `cells` circles dropped at random and left to settle, as
// the growing screen has them after a drop-all.
void BuildGrowArea(engine::Scene& scene, int cells) {
    engine::PhysicsWorld::Of(scene).SetGravity({0, -20});
    const float halfW = 4.25f, halfH = 7;
    struct Wall {
        core::Vec2 at, size;
    } walls[] = {{{-halfW - 1, 0}, {2, 2 * halfH + 4}},
                 {{halfW + 1, 0}, {2, 2 * halfH + 4}},
                 {{0, -halfH - 1}, {2 * halfW + 4, 2}},
                 {{0, halfH + 1}, {2 * halfW + 4, 2}}};
    for (const Wall& w : walls) {
        engine::SceneObject& o = scene.CreateObject("wall");
        o.SetWorldPosition({w.at.x, w.at.y, 0});
        engine::Collider2D::Box(o, w.size);
    }
    core::Random random(7);
    for (int i = 0; i < cells; ++i) {
        engine::SceneObject& o = scene.CreateObject("cell" + std::to_string(i));
        o.SetWorldPosition({random.Range(-3.5f, 3.5f), random.Range(-6.0f, 6.0f), 0});
        engine::Collider2DDef def;
        def.shape = engine::ColliderShape::Circle;
        def.size = {0.9f, 0.9f};
        def.bodyType = engine::BodyType::Dynamic;
        def.restitution = 0.3f;
        def.friction = 0.4f;
        o.AddComponent<engine::Collider2D>(def);
    }
}

void BM_GrowPhysicsStep(benchmark::State& state) {
    engine::Engine engine{engine::EngineOptions{}};
    engine.LoadScene([&](engine::Scene& scene) { BuildGrowArea(scene, static_cast<int>(state.range(0))); });
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(*engine.CurrentScene());
    for (int i = 0; i < 200; ++i) physics.Step(0.02f);  // settled, touching each other
    for (auto _ : state) physics.Step(0.02f);
}
BENCHMARK(BM_GrowPhysicsStep)->Arg(40)->Unit(benchmark::kMicrosecond);

// The busy moment: the first second after 40 cells are dropped, every body awake and falling
// onto the others. Reported per step.
void BM_GrowPhysicsStepWhileDropping(benchmark::State& state) {
    constexpr int kSteps = 50;
    std::unique_ptr<engine::Engine> engine;
    for (auto _ : state) {
        state.PauseTiming();
        engine.reset();
        engine = std::make_unique<engine::Engine>(engine::EngineOptions{});
        engine->LoadScene([&](engine::Scene& scene) { BuildGrowArea(scene, static_cast<int>(state.range(0))); });
        engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(*engine->CurrentScene());
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i) physics.Step(0.02f);
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(BM_GrowPhysicsStepWhileDropping)->Arg(40)->Unit(benchmark::kMicrosecond);

// A full board of two kinds in a checkerboard but for one long run of one kind: the search walks
// every cell for every piece it adds.
void BM_BoardMergeSearch(benchmark::State& state) {
    using T = game::NewFormulaElementType;
    game::NewFormulaBoard board;
    for (int cell = 0; cell < board.CellCount(); ++cell) {
        const bool run = cell / game::NewFormulaBoard::kColumns == 3;
        board.AddPiece(run || cell % 2 == 0 ? T::Candy : T::Star, cell);
    }
    const int held = board.PieceInCell(3 * game::NewFormulaBoard::kColumns)->id;
    board.Press(held);
    const core::Vec2 at = board.CellPosition(3 * game::NewFormulaBoard::kColumns);
    for (auto _ : state) benchmark::DoNotOptimize(board.GetConnectedElements(at));
}
BENCHMARK(BM_BoardMergeSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
