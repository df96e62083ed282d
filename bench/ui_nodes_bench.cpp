// The cost of a frame of plain interface: screen-space shapes and pictures under a few panels,
// updated and turned into a draw list.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/loop/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace {

// Deals the nodes out to the panels in turn: panel p takes p, p + panels, p + 2 * panels and so
// on. With 2000 nodes and 8 panels, panel 3 gets 3, 11, 19 up to 1995, 250 in all.
void BuildInterface(engine::Scene& scene, int nodes, int panels) {
    for (int p = 0; p < panels; ++p) {
        engine::SceneObject& panel = scene.CreateObject("panel" + std::to_string(p));
        panel.SetLocalPosition({40.0f * static_cast<float>(p), 100, 0});
        for (int i = p; i < nodes; i += panels) {
            engine::SceneObject& node = scene.CreateObject("node" + std::to_string(i), &panel);
            // Seven columns ten units apart, with integer division giving the row: node 23 gets x
            // = 20, y = 3 within its panel.
            node.SetLocalPosition({static_cast<float>(i % 7) * 10, static_cast<float>(i / 7), 0});
            engine::Renderer* r = nullptr;
            // An even number of panels keeps the parity of i within a panel, so each holds one
            // kind only: with 8, even panels get shapes and odd ones pictures.
            if (i % 2 == 0) {
                auto& shape = node.AddComponent<engine::ShapeRenderer>();
                shape.size = {30, 12};
                shape.cornerRadius = 4;
                r = &shape;
            } else {
                r = &node.AddComponent<engine::SpriteRenderer>("ui/icon" + std::to_string(i % 16), core::Vec2{24, 24});
            }
            r->space = engine::DrawSpace::Screen;
            // Neighbours in a panel get different orders: nodes 0, 8, 16, 24 and 32 get 0, 3, 1, 4
            // and 2, so creation order and sorting order disagree.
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
    // Counts nodes only, so the reported rate is nodes per second, with the panels left out.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_InterfaceFrame)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The same work through a canvas: panels laid out by layout groups, each node a rounded image
// with a label on every fourth, a mask on every panel, then walked into the draw list.
void BuildCanvas(engine::Scene& scene, int nodes, int panels) {
    engine::SceneObject& root = scene.CreateObject("Canvas");
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::CanvasScaler>();
    for (int p = 0; p < panels; ++p) {
        engine::SceneObject& panel = scene.CreateObject("panel" + std::to_string(p), &root);
        auto& rect = panel.AddComponent<engine::RectTransform>();
        rect.anchoredPosition = {0, static_cast<float>(p) * 40};
        rect.sizeDelta = {1000, 1800};
        auto& layout = panel.AddComponent<engine::LayoutGroup>();
        layout.direction = engine::LayoutDirection::Vertical;
        // At the nodes' own height of 60 with gaps of 4, 25 nodes (the 200 run) need 1596 units
        // and fit the panel's 1800, while 250 (the 2000 run) need 15996 and run far past it.
        layout.spacing = 4;
        panel.AddComponent<engine::RectMask>();
        for (int i = p; i < nodes; i += panels) {
            engine::SceneObject& node = scene.CreateObject("node" + std::to_string(i), &panel);
            node.AddComponent<engine::RectTransform>().sizeDelta = {300, 60};
            node.AddComponent<engine::UIImage>().cornerRadius = 20;
            // With 8 panels i % 4 equals p % 4, so the labels all fall in panels 0 and 4, where
            // every node has one.
            if (i % 4 == 0) node.AddComponent<engine::UIText>().text = "node";
        }
    }
}

void BM_CanvasFrame(benchmark::State& state) {
    engine::Engine engine{engine::EngineOptions{}};
    engine.LoadScene([&](engine::Scene& scene) { BuildCanvas(scene, static_cast<int>(state.range(0)), 8); });
    for (auto _ : state) {
        engine.Frame(1.0 / 60, 0);
        benchmark::DoNotOptimize(engine.BuildDrawList().Items().data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CanvasFrame)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
