/*
 * Checks the two steps between a scene and the screen: the camera's conversions between world,
 * viewport and screen coordinates, and the draw list the engine builds from the scene's active
 * renderers. The list must come out sorted, with parent transforms already applied to each item,
 * so that whoever draws it needs no scene lookups.
 */
#include <gtest/gtest.h>

#include "engine/loop/engine.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

TEST(CameraTest, ConvertsBetweenScreenWorldAndViewport) {
    EngineOptions o;
    o.screen.width = 400;
    o.screen.height = 800;
    Engine engine{o};
    Camera* cam = nullptr;
    engine.LoadScene([&](Scene& s) {
        auto& obj = s.CreateObject("cam");
        obj.SetLocalPosition({24, 0, -10});
        cam = &obj.AddComponent<Camera>(s.GetEngine().GetScreen(), 10.0f);
    });
    ASSERT_EQ(engine.CurrentScene()->MainCamera(), cam);
    // The size of 10 is half the visible height. Half the width is 10 * 400 / 800 = 5, so the
    // camera at x = 24 sees 19 to 29 across and -10 to 10 up.
    EXPECT_FLOAT_EQ(cam->HalfWidth(), 5.0f);
    core::Vec3 topLeft = cam->ScreenToWorld({0, 0});
    // Screen y runs downwards from the top left, so pixel (0, 0) is the highest visible world y.
    EXPECT_FLOAT_EQ(topLeft.x, 19.0f);
    EXPECT_FLOAT_EQ(topLeft.y, 10.0f);
    core::Vec3 v = cam->WorldToViewport({29, -10, 3});
    // The viewport runs from 0 to 1 with y upwards, so the bottom right corner of the view is (1,
    // 0).
    EXPECT_FLOAT_EQ(v.x, 1.0f);
    EXPECT_FLOAT_EQ(v.y, 0.0f);
    EXPECT_FLOAT_EQ(v.z, 3.0f) << "depth is kept";
    core::Vec2 s = cam->WorldToScreen({24, 0, 0});
    EXPECT_FLOAT_EQ(s.x, 200.0f);
    EXPECT_FLOAT_EQ(s.y, 400.0f);
    core::Vec3 back = cam->ViewportToWorld(cam->WorldToViewport({21.5f, 3.25f, 0}));
    EXPECT_FLOAT_EQ(back.x, 21.5f);
    EXPECT_FLOAT_EQ(back.y, 3.25f);
}

TEST(DrawListTest, SceneDrawsActiveRenderersByLayerOrderThenDepth) {
    Engine engine{EngineOptions{}};
    Scene& s = engine.LoadScene([](Scene& scene) {
        auto add = [&](const char* name, int layer, int order, float z) {
            auto& o = scene.CreateObject(name);
            o.SetLocalPosition({0, 0, z});
            auto& r = o.AddComponent<SpriteRenderer>(name, core::Vec2{1, 1});
            r.sortingLayer = layer;
            r.sortingOrder = order;
        };
        // Added out of drawing order on purpose. Layer decides first, then order within the layer,
        // and on a tie the larger z is drawn earlier: "far" at 2 comes before "near" at -1.
        add("front", 1, 0, 0);
        add("near", 0, 5, -1);
        add("far", 0, 5, 2);
        add("back", 0, -1000, 0);
        add("hidden", 0, 0, 0);
        scene.Find("hidden")->SetActive(false);
    });
    (void)s;
    std::vector<std::string> order;
    for (const auto& item : engine.BuildDrawList().Items()) order.push_back(item.image.Name());
    EXPECT_EQ(order, (std::vector<std::string>{"back", "far", "near", "front"}));
}

TEST(DrawListTest, SpritesCarryWorldPlacementScaleAndMirroring) {
    Engine engine{EngineOptions{}};
    engine.LoadScene([](Scene& scene) {
        auto& parent = scene.CreateObject("parent");
        parent.SetLocalPosition({10, 0, 0});
        auto& o = scene.CreateObject("egg", &parent);
        o.SetLocalPosition({1, 2, 0});
        o.SetLocalScale({-2, 2, 1});
        o.AddComponent<SpriteRenderer>("egg", core::Vec2{1.5f, 2});
    });
    const auto& items = engine.BuildDrawList().Items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].position, (core::Vec3{11, 2, 0}));
    // The size is 1.5 * 2 by 2 * 2 and stays positive; the sign of the scale is carried by flipX
    // alone.
    EXPECT_EQ(items[0].size, (core::Vec2{3, 4}));
    EXPECT_TRUE(items[0].flipX) << "a negative horizontal scale mirrors the picture";
}

}  // namespace
}  // namespace engine
