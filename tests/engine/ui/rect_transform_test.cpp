/*
 * Checks the path from anchors to pixels: a rectangle is computed from its parent's, the canvas
 * scaler turns the screen size into canvas pixels, and a placement gives the rectangle as drawn on
 * the screen. The first tests call the maths directly; the rest build objects on the fixture's
 * canvas, whose 540 x 960 screen shows a 1080 x 1920 canvas at scale 0.5. Screen changes are
 * written straight into the engine's screen and read back without a frame in between. Canvas y
 * grows downwards, while world y grows upwards.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/safe_area_panel.h"
#include "engine/ui/ui_tree.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

using ui_test::UIFixture;

// Size is the anchors' share of the parent plus the size field. The pivot's point between the
// anchors, moved by the position, is where the rectangle's own pivot lands. With the 20 pixel
// margin: width 400 - 40 = 360, pivot point x = 100 + 200 = 300, left edge 300 - 180 = 120.
TEST(RectTransformMaths, AnchorsPivotPositionAndSizeGiveTheRect) {
    const Rect parent{100, 200, 400, 300};
    struct Case {
        const char* what;
        RectTransformDef def;
        Rect expected;
    };
    const Case cases[] = {
        {"centred, fixed size", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {}}, {250, 325, 100, 50}},
        {"top-left corner, pivot top-left, moved in",
         {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {}},
         {110, 220, 100, 50}},
        {"bottom-right corner, pivot bottom-right, moved up and left",
         {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {}},
         {390, 430, 100, 50}},
        {"stretched over the parent", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {}}, parent},
        {"stretched with a 20 pixel margin",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {}},
         {120, 220, 360, 260}},
        {"a bottom bar: stretched across, 80 high on the bottom edge",
         {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {}},
         {100, 420, 400, 80}},
        {"the right half, pivot off-centre moves it by the position only",
         {{0.5f, 0}, {1, 1}, {0, 0}, {5, 0}, {0, 0}, {}},
         {305, 200, 200, 300}},
    };
    for (const Case& c : cases) {
        RectTransform rect(c.def);
        EXPECT_EQ(rect.ComputeRect(parent), c.expected) << c.what;
    }
}

struct ScalerCase {
    int width, height;
    float match;
    float scale;
};

// A match of 0 follows the width and 1 the height, against 1080 x 1920. At 2160 x 960 the ratios
// are 2 and 0.5; halfway between their logarithms is a scale of 1, where a plain average would
// give 1.25.
TEST(CanvasScalerMaths, MatchBlendsWidthAndHeightInLogarithms) {
    const ScalerCase cases[] = {
        {1080, 1920, 0, 1},       {540, 960, 0, 0.5f},  {540, 960, 1, 0.5f},          {1080, 1080, 0, 1},
        {1080, 1080, 1, 0.5625f}, {2160, 960, 0.5f, 1}, {414, 896, 0, 414.0f / 1080}, {414, 896, 1, 896.0f / 1920},
    };
    for (const ScalerCase& c : cases) {
        CanvasScaler scaler;
        scaler.matchWidthOrHeight = c.match;
        Screen screen{c.width, c.height, {0, 0, c.width, c.height}};
        EXPECT_NEAR(scaler.ScaleFactor(screen), c.scale, 1e-5f) << c.width << "x" << c.height << " match " << c.match;
    }
}

TEST_F(UIFixture, TheCanvasCoversTheScreenInReferencePixelsAndFollowsItsChanges) {
    SceneObject& bar = Box(canvasObject, "bar", {0, 0}, {0, 200});
    // Anchored to both bottom corners, so the bar's width of 0 is added to the canvas width, and
    // its bottom edge rides on the canvas height: 1920 - 200 = 1720.
    RectOf(bar).anchorMin = {0, 1};
    RectOf(bar).anchorMax = {1, 1};
    RectOf(bar).pivot = {0, 1};
    EXPECT_EQ(canvas.Size(), (core::Vec2{1080, 1920}));
    EXPECT_EQ(RectOf(bar).CanvasRect(), (Rect{0, 1720, 1080, 200}));
    EXPECT_EQ(PlacementOf(bar)->ScreenRect(), (Rect{0, 860, 540, 100}));

    // A squatter tablet: the width still decides, so the canvas is shorter and the bar follows.
    engine.GetScreen() = {810, 1080, {0, 0, 810, 1080}};
    // The scale is 810 / 1080 = 0.75, which makes the canvas 1080 / 0.75 = 1440 high.
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.75f);
    EXPECT_EQ(canvas.Size(), (core::Vec2{1080, 1440}));
    EXPECT_EQ(RectOf(bar).CanvasRect(), (Rect{0, 1240, 1080, 200}));
}

// A screen that keeps to the top and bottom edges, and a dialog in the middle, each needing 1800
// canvas pixels of height: on a 3:4 tablet (a 1440-high canvas) both shrink to fit, the screen's
// back still covering it all; on a phone (1920 and 2340 high) nothing changes.
TEST_F(UIFixture, FitSizeShrinksUniformlyOnAShortCanvasOnly) {
    SceneObject& screen = scene.CreateObject("screen", &canvasObject);
    screen.AddComponent<RectTransform>();
    auto& screenRect = *screen.GetComponent<RectTransform>();
    screenRect.Stretch();
    // The room the layout needs, not the object's size. On the 1440-high canvas the shrink is 1440
    // / 1800 = 0.8, and the stretched screen must still cover everything once shrunk.
    screenRect.fitSize = {1080, 1800};
    SceneObject& bar = Box(screen, "bottom bar", {0, 0}, {1080, 170});
    RectOf(bar).anchorMin = RectOf(bar).anchorMax = RectOf(bar).pivot = {0.5f, 1};
    // Its top edge lies 740 + 150 = 890 above the middle, just inside half of 1800. Without the
    // shrink it would stick out of a canvas that has 720 above its middle.
    SceneObject& card = Box(screen, "card at the top", {0, -740}, {520, 300});
    RectOf(card).anchorMin = RectOf(card).anchorMax = RectOf(card).pivot = {0.5f, 0.5f};
    SceneObject& dialog = Box(canvasObject, "dialog", {0, 0}, {860, 1700});
    RectOf(dialog).anchorMin = RectOf(dialog).anchorMax = RectOf(dialog).pivot = {0.5f, 0.5f};
    // Larger than the dialog's own 860 x 1700, so the shrink depends on this size: 0.8 draws the
    // dialog 1360 high on the 1440-high canvas.
    RectOf(dialog).fitSize = {1080, 1800};
    struct Case {
        int width, height;
        float fit;  // the shrink: canvas pixels drawn per canvas pixel laid out
    };
    // The first case has a canvas scale of 1536 / 1080, about 1.42. In the last one the height has
    // room to spare, but the shrink stays 1 and the content is not enlarged.
    for (const Case c : {Case{1536, 2048, 1440.0f / 1800}, Case{1080, 1920, 1}, Case{1080, 2340, 1}}) {
        engine.GetScreen() = {c.width, c.height, {0, 0, c.width, c.height}};
        // Read again for each case, because it follows the screen just set.
        const float px = canvas.ScaleFactor();  // screen pixels per canvas pixel
        const Rect whole{0, 0, static_cast<float>(c.width), static_cast<float>(c.height)};
        auto at = [&](SceneObject& o) { return PlacementOf(o)->ScreenRect(); };
        const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
        const Rect covered = at(screen);
        EXPECT_NEAR(covered.x, whole.x, 0.01f) << size;
        EXPECT_NEAR(covered.y, whole.y, 0.01f) << size;
        EXPECT_NEAR(covered.width, whole.width, 0.01f) << size;
        EXPECT_NEAR(covered.height, whole.height, 0.01f) << size;
        // The bar must end on the real bottom edge even when shrunk, so the shrink may not leave a
        // gap below it.
        EXPECT_NEAR(at(bar).y + at(bar).height, c.height, 0.01f) << size;
        EXPECT_NEAR(at(bar).height, 170 * c.fit * px, 0.01f) << size;
        EXPECT_GE(at(card).y, 0) << size;
        EXPECT_NEAR(at(card).width, 520 * c.fit * px, 0.01f) << size;
        EXPECT_NEAR(at(dialog).height, 1700 * c.fit * px, 0.01f) << size;
        EXPECT_NEAR(at(dialog).Center().y, c.height / 2.0f, 0.01f) << size;
        EXPECT_GE(at(dialog).y, 0) << size;
    }
}

TEST_F(UIFixture, ASafeAreaPanelFitsTheSafeAreaAndItsChildrenAnchorToIt) {
    // A 40 pixel cut-out at the top and a 20 pixel home bar at the bottom, in screen pixels.
    engine.GetScreen().safeArea = {0, 40, 540, 900};
    SceneObject& safe = scene.CreateObject("safe", &canvasObject);
    safe.AddComponent<RectTransform>();
    safe.AddComponent<SafeAreaPanel>();
    SceneObject& top = Box(safe, "topButton", {0, 0}, {200, 200});
    // The safe area is given in screen pixels and is divided by the canvas scale: 40 / 0.5 = 80
    // and 900 / 0.5 = 1800.
    EXPECT_EQ(RectOf(safe).CanvasRect(), (Rect{0, 80, 1080, 1800}));
    EXPECT_EQ(RectOf(top).CanvasRect(), (Rect{0, 80, 200, 200}));
    EXPECT_EQ(PlacementOf(top)->ScreenRect(), (Rect{0, 40, 100, 100}));

    engine.GetScreen().safeArea = {30, 0, 480, 960};  // a phone turned with its notch on the left
    // The panel picks up the new area by itself, and the child, anchored to the panel's corner,
    // moves with it to 30 / 0.5 = 60.
    EXPECT_EQ(RectOf(top).CanvasRect(), (Rect{60, 0, 200, 200}));
}

TEST_F(UIFixture, ScaleTurnsAboutThePivotAndCarriesToChildrenButNotToTheLayout) {
    SceneObject& dialog = Box(canvasObject, "dialog", {540, 960}, {400, 200});
    RectOf(dialog).pivot = {0.5f, 0.5f};
    SceneObject& button = Box(dialog, "button", {0, 0}, {100, 100});
    dialog.SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_EQ(RectOf(dialog).CanvasRect(), (Rect{340, 860, 400, 200})) << "the layout ignores scale";
    // Screen: the dialog is 200 x 100 canvas pixels about its centre (540, 960), i.e. half that.
    EXPECT_EQ(PlacementOf(dialog)->ScreenRect(), (Rect{220, 455, 100, 50}));
    // The button sits in the dialog's top-left corner, so it keeps that corner, and both scales
    // apply to its size: 100 * 0.5 * 0.5 = 25.
    EXPECT_EQ(PlacementOf(button)->ScreenRect(), (Rect{220, 455, 25, 25}));
}

TEST_F(UIFixture, AnOverlayFollowsAWorldPointThroughTheCamera) {
    SceneObject& cam = scene.CreateObject("camera");
    auto& camera = cam.AddComponent<Camera>(engine.GetScreen(), 5.0f);
    cam.SetLocalPosition({2, 0, -10});
    // 960 screen pixels show 10 units: 96 pixels a unit, 192 canvas pixels.
    EXPECT_EQ(WorldToCanvas(camera, canvas, {2, 0, 0}), (core::Vec2{540, 960}));
    // One unit right and one up from the camera's centre: x = 540 + 192 and y = 960 - 192, because
    // up in the world is towards smaller y on the canvas.
    const core::Vec2 p = WorldToCanvas(camera, canvas, {3, 1, 0});
    EXPECT_NEAR(p.x, 732, 1e-3f);
    EXPECT_NEAR(p.y, 768, 1e-3f);
    const core::Vec3 back = CanvasToWorld(camera, canvas, {732, 768});
    EXPECT_NEAR(back.x, 3, 1e-5f);
    EXPECT_NEAR(back.y, 1, 1e-5f);

    // Parented under a scaled panel, the bubble still lands its pivot on the point.
    SceneObject& panel = Box(canvasObject, "overlays", {100, 100}, {800, 800});
    panel.SetLocalScale({2, 2, 1});
    SceneObject& bubble = Box(panel, "bubble", {0, 0}, {120, 120});
    RectOf(bubble).pivot = {0.5f, 1};
    // The position is in canvas pixels, so setting it has to undo the panel's offset of 100 and
    // its scale of 2. The pivot is the bottom middle, which is why the drawn centre x and bottom
    // edge are compared, at half of (732, 768).
    RectOf(bubble).SetCanvasPosition(WorldToCanvas(camera, canvas, {3, 1, 0}));
    const Rect drawn = PlacementOf(bubble)->ScreenRect();
    EXPECT_NEAR(drawn.Center().x, 366, 1e-3f);
    EXPECT_NEAR(drawn.Bottom(), 384, 1e-3f);
}

}  // namespace
}  // namespace engine
