// The cost of a frame of creatures: skeletons of 15 bones and slots, each posed from its
// animation state and drawn into the draw list.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/animation/skeleton_animation.h"
#include "engine/animation/skeleton_data.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene.h"

namespace {

// A chain-and-branch rig like a creature's: a root, a body and 13 parts hanging off it, every part
// animated in rotation and the body in translation and scale.
engine::SharedSkeletonData Rig() {
    auto data = std::make_shared<engine::SkeletonData>();
    constexpr int kBones = 15;
    data->bones.push_back({"root", -1, {}});
    data->bones.push_back({"body", 0, {{0, 0.6f}, 0, {1, 1}}});
    for (int i = 2; i < kBones; ++i)
        data->bones.push_back({"part" + std::to_string(i),
                               i < 6 ? 1 : 2 + (i % 4),
                               {{0.1f * static_cast<float>(i % 5), 0.2f}, 5.0f * static_cast<float>(i), {1, 1}}});
    engine::Skin skin{"default", {}};
    skin.slots.resize(kBones);
    for (int i = 0; i < kBones; ++i) {
        std::string name = "slot" + std::to_string(i);
        data->slots.push_back({name, i, {}, "picture"});
        skin.slots[static_cast<std::size_t>(i)]["picture"] = {
            engine::ImageKey("creatures/part" + std::to_string(i)), {0.1f, 0}, {0.3f, 0.3f}, 0};
    }
    data->skins.push_back(std::move(skin));
    engine::AnimationData walk{"walk", 0.8f, {}, {}, {}, {}};
    walk.bones.push_back({1, engine::BoneProperty::Translate, {{0, {0, 0}}, {0.4f, {0, 0.1f}}, {0.8f, {0, 0}}}});
    walk.bones.push_back({1, engine::BoneProperty::Scale, {{0, {1, 1}}, {0.4f, {1.05f, 0.95f}}, {0.8f, {1, 1}}}});
    for (int i = 2; i < kBones; ++i)
        walk.bones.push_back(
            {i, engine::BoneProperty::Rotate, {{0, {-15, 0}}, {0.2f, {0, 0}}, {0.4f, {15, 0}}, {0.8f, {-15, 0}}}});
    data->animations.push_back(std::move(walk));
    return data;
}

void BM_SkeletonFrame(benchmark::State& state) {
    engine::Engine engine{engine::EngineOptions{}};
    const auto rig = Rig();
    engine.LoadScene([&](engine::Scene& scene) {
        for (int i = 0; i < state.range(0); ++i) {
            engine::SceneObject& o = scene.CreateObject("creature" + std::to_string(i));
            o.SetLocalPosition({static_cast<float>(i % 10), static_cast<float>(i / 10), 0});
            auto& skeleton = o.AddComponent<engine::SkeletonAnimation>(rig);
            skeleton.Play("walk", true);
            skeleton.State().Update(0.013f * static_cast<float>(i));  // out of step, as creatures are
        }
    });
    for (auto _ : state) {
        engine.Frame(1.0 / 60, 0);
        benchmark::DoNotOptimize(engine.BuildDrawList().Items().data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SkeletonFrame)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace
