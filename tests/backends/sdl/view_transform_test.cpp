/*
 * Checks the arithmetic between three coordinate spaces: world units with y up, logical pixels
 * with y down, and the pixels of the real output. ViewTransform makes the first step and must
 * agree with the engine's camera; OutputFit makes the second by scaling and centring;
 * FitWindowSize chooses how large a window to ask for. Tables of named cases feed the
 * parameterised tests, and single tests take what does not fit a table. No window is opened, as
 * only numbers are compared.
 */
#include "backends/sdl/view_transform.h"

#include <gtest/gtest.h>

#include "backends/sdl/output_fit.h"
#include "backends/sdl/sdl_window.h"
#include "engine/loop/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace {

using core::Vec2;

struct WorldCase {
    const char* name;
    Vec2 center;
    float orthographicSize;
    Vec2 world;
    Vec2 expected;  // logical pixels on a 414 x 896 screen
};
// Lets GoogleTest show a case by its name in messages instead of dumping its bytes.
void PrintTo(const WorldCase& c, std::ostream* os) { *os << c.name; }

class WorldToLogical : public ::testing::TestWithParam<WorldCase> {};

TEST_P(WorldToLogical, MapsThroughTheCamera) {
    const WorldCase& c = GetParam();
    sdl::ViewTransform view;
    view.center = c.center;
    // This is half the visible height in world units. At 5, one unit is 896 / 10 = 89.6 pixels, so
    // world {1, 1} lands at 207 + 89.6 across and 448 - 89.6 down. At 4 it is 112, and with the
    // centre at {1, 2} the point {1.5, 0} lands at {263, 672}.
    view.orthographicSize = c.orthographicSize;
    const Vec2 p = view.WorldToLogical(c.world);
    EXPECT_NEAR(p.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(p.y, c.expected.y, 1e-3f);
    // Going back must restore the world point, so the two directions cannot drift apart.
    const Vec2 back = view.LogicalToWorld(p);
    EXPECT_NEAR(back.x, c.world.x, 1e-4f);
    EXPECT_NEAR(back.y, c.world.y, 1e-4f);
}

// Half width for ortho 5 on 414 x 896 is 5 * 414 / 896 = 2.3103...; for ortho 4 it is 1.8482...
INSTANTIATE_TEST_SUITE_P(
    Cases, WorldToLogical,
    ::testing::Values(WorldCase{"centre", {0, 0}, 5, {0, 0}, {207, 448}},
                      WorldCase{"top_edge", {0, 0}, 5, {0, 5}, {207, 0}},
                      WorldCase{"bottom_right", {0, 0}, 5, {5.0f * 414 / 896, -5}, {414, 896}},
                      WorldCase{"one_unit_right_and_up", {0, 0}, 5, {1, 1}, {207 + 89.6f, 448 - 89.6f}},
                      WorldCase{"moved_camera", {10, -3}, 5, {10, -3}, {207, 448}},
                      WorldCase{"moved_zoomed", {1, 2}, 4, {1.5f, 0}, {207 + 0.5f * 112, 448 + 2 * 112}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ViewTransform, OneUnitIsTheSameLengthAcrossAndUp) {
    sdl::ViewTransform view;
    view.orthographicSize = 4;
    const Vec2 origin = view.WorldToLogical({0, 0});
    const Vec2 right = view.WorldToLogical({1, 0});
    const Vec2 up = view.WorldToLogical({0, 1});
    EXPECT_FLOAT_EQ(right.x - origin.x, view.PixelsPerUnit());
    // The operands are swapped against the line above because a higher world point has a smaller
    // logical y.
    EXPECT_FLOAT_EQ(origin.y - up.y, view.PixelsPerUnit());
}

// Taps are read through the engine's camera and pictures drawn through this view: they must agree.
TEST(ViewTransform, FromCameraAgreesWithTheCamerasOwnMapping) {
    engine::EngineOptions options;
    // Differs from the default screen, so a view that kept its own default size instead of the
    // camera's would be noticed.
    options.screen.width = 400;
    options.screen.height = 800;
    engine::Engine engine{options};
    engine::Camera* camera = nullptr;
    engine.LoadScene([&](engine::Scene& scene) {
        auto& object = scene.CreateObject("camera");
        // Only x and y can matter to the flat view; z is set to a value that must not show up in
        // the mapping.
        object.SetLocalPosition({3, -2, -10});
        camera = &object.AddComponent<engine::Camera>(scene.GetEngine().GetScreen(), 6.0f);
        camera->background = {0.1f, 0.2f, 0.3f, 1};
    });
    ASSERT_NE(camera, nullptr);
    const sdl::ViewTransform view = sdl::ViewTransform::FromCamera(*camera);
    EXPECT_EQ(view.logical.width, 400);
    EXPECT_EQ(view.background, (core::Color{0.1f, 0.2f, 0.3f, 1}));
    // Half the view is 6 units high and 3 wide here, around {3, -2}. The points are therefore the
    // centre, the left edge, the top edge and one beyond the left side, where the mapping must
    // still hold.
    for (Vec2 world : {Vec2{3, -2}, Vec2{0, 0}, Vec2{5.5f, 4}, Vec2{-1, -8}}) {
        const Vec2 expected = camera->WorldToScreen({world.x, world.y, 0});
        const Vec2 actual = view.WorldToLogical(world);
        EXPECT_NEAR(actual.x, expected.x, 1e-3f) << world.x << "," << world.y;
        EXPECT_NEAR(actual.y, expected.y, 1e-3f) << world.x << "," << world.y;
    }
}

struct FitCase {
    const char* name;
    int outputWidth, outputHeight;
    float scale;
    Vec2 offset;
};
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class OutputFitting : public ::testing::TestWithParam<FitCase> {};

TEST_P(OutputFitting, CentresTheWholeScreenAtOneScale) {
    const FitCase& c = GetParam();
    // A default Screen is the 414 x 896 one that the cases are worked out for.
    const engine::Screen screen;
    // One scale serves both axes, the smaller of the two ratios, and the spare space is halved.
    // For 828 x 896 the ratios are 2 and 1, so the scale is 1 and x starts at (828 - 414) / 2 =
    // 207. For 414 x 1000, y starts at 104 / 2 = 52.
    const sdl::OutputFit fit = sdl::OutputFit::Fit(c.outputWidth, c.outputHeight, screen);
    EXPECT_FLOAT_EQ(fit.scale, c.scale);
    EXPECT_FLOAT_EQ(fit.offset.x, c.offset.x);
    EXPECT_FLOAT_EQ(fit.offset.y, c.offset.y);
    // The far corner must stay within the output, so nothing is cut off; the slack only absorbs
    // float rounding.
    const Vec2 corner = fit.ToOutput({414, 896});
    EXPECT_LE(corner.x, static_cast<float>(c.outputWidth) + 1e-3f);
    EXPECT_LE(corner.y, static_cast<float>(c.outputHeight) + 1e-3f);
    const Vec2 back = fit.ToLogical(fit.ToOutput({100, 700}));
    EXPECT_NEAR(back.x, 100, 1e-3f);
    EXPECT_NEAR(back.y, 700, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputFitting,
                         ::testing::Values(FitCase{"same", 414, 896, 1, {0, 0}},
                                           FitCase{"high_density", 828, 1792, 2, {0, 0}},
                                           FitCase{"wider", 828, 896, 1, {207, 0}},
                                           FitCase{"taller", 414, 1000, 1, {0, 52}},
                                           FitCase{"smaller", 207, 448, 0.5f, {0, 0}}),
                         [](const auto& p) { return std::string(p.param.name); });

struct DisplayCase {
    const char* name;
    // The part of the display left for windows; full_hd has one that does not start at y 0.
    SDL_Rect usable;
};
void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.name; }

class WindowFitting : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(WindowFitting, FillsTheDisplayInPortraitWithAMargin) {
    const SDL_Rect usable = GetParam().usable;
    const engine::Screen screen;
    const SDL_Point size = sdl::FitWindowSize(usable, screen);
    EXPECT_LT(size.x, usable.w);
    EXPECT_LT(size.y, usable.h - 16);
    // Same shape as the logical screen, to the pixel.
    EXPECT_NEAR(size.x, size.y * 414.0 / 896.0, 0.5);
    // As large as the height allows: portrait art on any display is limited by its height.
    EXPECT_GT(size.y, usable.h * 8 / 10);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowFitting,
                         ::testing::Values(DisplayCase{"laptop", {0, 0, 1366, 738}},
                                           DisplayCase{"full_hd", {0, 27, 1920, 1053}},
                                           DisplayCase{"four_k", {0, 0, 3840, 2100}},
                                           DisplayCase{"portrait_monitor", {0, 0, 1080, 1880}},
                                           DisplayCase{"small", {0, 0, 800, 600}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(WindowFitting, NarrowDisplayLimitsTheWidth) {
    const SDL_Point size = sdl::FitWindowSize({0, 0, 300, 1000}, engine::Screen{});
    EXPECT_LT(size.x, 300);
    // The width is what limits here. One pixel of width is worth 896 / 414 = 2.16 pixels of
    // height, hence the wider tolerance.
    EXPECT_NEAR(size.y, size.x * 896.0 / 414.0, 2.5);
}

// An empty rectangle must not lead to an empty window.
TEST(WindowFitting, UnknownDisplayGivesTheLogicalSize) {
    const SDL_Point size = sdl::FitWindowSize({0, 0, 0, 0}, engine::Screen{});
    EXPECT_EQ(size.x, 414);
    EXPECT_EQ(size.y, 896);
}

}  // namespace
