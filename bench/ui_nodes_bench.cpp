// The cost of a frame of plain interface: screen-space shapes and pictures under a few panels,
// updated and turned into a draw list.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/loop/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace {

void BuildInterface(engine::Scene& scene, int nodes, int panels) {
    for (int p = 0; p < panels; ++p) {
        engine::SceneObject& panel = scene.CreateObject("panel" + std::to_string(p));
        panel.SetLocalPosition({40.0f * static_cast<float>(p), 100, 0});
        for (int i = p; i < nodes; i += panels) {
            engine::SceneObject& node = scene.CreateObject("node" + std::to_string(i), &panel);
            node.SetLocalPosition({static_cast<float>(i % 7) * 10, static_cast<float>(i / 7), 0});
            engine::Renderer* r = nullptr;
            if (i % 2 == 0) {
                auto& shape = node.AddComponent<engine::ShapeRenderer>();
                shape.size = {30, 12};
                shape.cornerRadius = 4;
                r = &shape;
            } else {
                r = &node.AddComponent<engine::SpriteRenderer>("ui/icon" + std::to_string(i % 16), core::Vec2{24, 24});
            }
            r->space = engine::DrawSpace::Screen;
            r->sortingOrder = i % 5;
        }
    }
}

void BM_InterfaceFrame(benchmark::State& state) {
    engine::Engine engine{engine::EngineOptions{}};
    engine.LoadScene([&](engine::Scene& scene) { BuildInterface(scene, static_cast<int>(state.range(0)), 8); });
    for (auto _ : state) {
        engine.Frame(1.0 / 60, 0);
        benchmark::DoNotOptimize(engine.BuildDrawList().Items().data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_InterfaceFrame)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
