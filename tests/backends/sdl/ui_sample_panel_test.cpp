// A small house screen made of the screen-interface components, drawn by the software renderer:
// the check that panels come out round, bright and readable. With NESTLING_UI_SAMPLE_PNG set, the
// frame is also written there to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "backends/sdl/offscreen_renderer.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/safe_area_panel.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "tests/backends/sdl/sdl_test_support.h"

namespace {

using namespace engine;

// Shared by the shapes below; kBrown is also the default for outlines and text.
constexpr core::Color kCream{1, 0.97f, 0.88f, 1};
constexpr core::Color kBrown{0.45f, 0.3f, 0.18f, 1};
constexpr core::Color kWhite{1, 1, 1, 1};

class SamplePanel : public ::testing::Test {
protected:
    // Static because it runs while _engine is being initialised, before the fixture is complete.
    static EngineOptions Options() {
        EngineOptions options;
        options.screen = {414, 896, {0, 30, 414, 850}};  // a notch at the top, a home bar below
        return options;
    }

    // Adds a fixed-size node. Both anchors are the same point, a fraction of the parent with y
    // running down, so sizeDelta is the size itself and position is the offset of the pivot from
    // that point. Anchor {0.5, 1}, pivot {0.5, 1} and position {0, -30} put a node centred, 30
    // canvas pixels above the parent's bottom edge.
    SceneObject& Node(SceneObject& parent, const std::string& name, core::Vec2 anchor, core::Vec2 pivot,
                      core::Vec2 position, core::Vec2 size) {
        SceneObject& o = _scene.CreateObject(name, &parent);
        auto& rect = o.AddComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = anchor;
        rect.pivot = pivot;
        rect.anchoredPosition = position;
        rect.sizeDelta = size;
        return o;
    }
    // Returns the image so that callers can go on to set its shape or fill. A ring of 0 is used
    // where no outline is wanted.
    UIImage& Shape(SceneObject& o, core::Color color, float radius, core::Color outline = kBrown, float ring = 8) {
        auto& image = o.AddComponent<UIImage>();
        image.color = color;
        image.cornerRadius = radius;
        image.outlineColor = outline;
        image.outlineWidth = ring;
        return image;
    }
    UIText& Label(SceneObject& o, const std::string& text, float size, core::Color color = kBrown) {
        auto& label = o.AddComponent<UIText>();
        label.text = text;
        label.fontSize = size;
        label.color = color;
        return label;
    }
    // The node takes its size from the parent, so texts and fills placed on it follow the parent's
    // box.
    SceneObject& Stretched(SceneObject& parent, const std::string& name) {
        SceneObject& o = _scene.CreateObject(name, &parent);
        o.AddComponent<RectTransform>().Stretch();
        return o;
    }

    // Builds the tree from back to front: later children are expected to be drawn over earlier
    // ones, as the timer's fill lies over its disc and the white face over both.
    void Build() {
        SceneObject& root = _scene.CreateObject("Canvas");
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>();
        root.AddComponent<CanvasScaler>();
        // The visible nodes hang below this panel, so their anchors refer to the area between
        // notch and home bar, screen rows 30 to 880, and not to the whole screen.
        SceneObject& safe = Stretched(root, "Safe");
        safe.AddComponent<SafeAreaPanel>();

        // Currency counters along the top.
        SceneObject& coins = Node(safe, "Coins", {0, 0}, {0, 0}, {40, 30}, {380, 120});
        Shape(coins, kCream, 60);
        SceneObject& coin = Node(coins, "Icon", {0, 0.5f}, {0, 0.5f}, {10, 0}, {100, 100});
        Shape(coin, {1, 0.8f, 0.15f, 1}, 0, {0.8f, 0.5f, 0, 1}, 6).shape = DrawKind::Ellipse;
        Label(Stretched(coins, "Amount"), "120", 72).alignment = TextAlign::Right;
        // Amount was added last, so it is the back child. On a stretched rect sizeDelta is
        // relative to the parent: -60 leaves 320 of the counter's 380 pixels, which keeps the
        // number off the round end.
        coins.Children().back()->GetComponent<RectTransform>()->sizeDelta = {-60, 0};

        // An egg's timer in the middle of the room.
        SceneObject& timer = Node(safe, "PanelHouseTimer", {0.5f, 0.35f}, {0.5f, 0.5f}, {0, 0}, {300, 300});
        Shape(timer, {0.85f, 0.9f, 1, 1}, 0, {0.2f, 0.3f, 0.6f, 1}, 12).shape = DrawKind::Ellipse;
        SceneObject& fill = Stretched(timer, "imageFill");
        UIImage& sweep = Shape(fill, {0.35f, 0.6f, 1, 1}, 0, {}, 0);
        sweep.shape = DrawKind::Ellipse;
        sweep.fillMethod = FillMethod::Radial360;
        // 0.7 of a full turn is 252 degrees; the pixel checks in the test depend on this value.
        sweep.fillAmount = 0.7f;
        // Covers the middle of the disc, so that the sweep shows as a ring around the text.
        SceneObject& face = Node(timer, "face", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {190, 190});
        Shape(face, kWhite, 0, {}, 0).shape = DrawKind::Ellipse;
        Label(Stretched(face, "textTimer"), "2:5", 84);

        // A big grow button and two settings switches, the second one off.
        SceneObject& grow = Node(safe, "ButtonGrow", {1, 0.62f}, {1, 0.5f}, {-50, 0}, {340, 170});
        Shape(grow, {0.4f, 0.85f, 0.35f, 1}, 60, {0.15f, 0.5f, 0.1f, 1}, 10);
        grow.AddComponent<UIButton>();
        Label(Stretched(grow, "Label"), "GROW", 76, kWhite);
        for (int i = 0; i < 2; ++i) {
            // Switch 0 starts at x 50 and switch 1 at 240; at 160 wide that leaves a gap of 30.
            SceneObject& sw = Node(safe, i ? "Sounds" : "Music", {0, 0.62f}, {0, 0.5f},
                                   {50 + 190 * static_cast<float>(i), 0}, {160, 160});
            Shape(sw, {1, 0.55f, 0.6f, 1}, 0, {0.7f, 0.2f, 0.3f, 1}, 10).shape = DrawKind::Ellipse;
            sw.AddComponent<UIButton>().interactable = i == 0;
            Label(Stretched(sw, "Glyph"), i ? "S" : "M", 80, kWhite);
        }

        // The food panel: a clipped, scrolling row of foods, each showing how ready it is.
        SceneObject& panel = Node(safe, "PanelFood", {0.5f, 1}, {0.5f, 1}, {0, -30}, {1000, 320});
        Shape(panel, kCream, 70, kBrown, 10);
        panel.AddComponent<RectMask>();
        auto& scroll = panel.AddComponent<ScrollRect>();
        // The width starts at 0 and is left to fitContent: 40 + 5 * 200 + 4 * 30 + 40 = 1200,
        // which is 200 more than the panel shows, so there is something to clip and to scroll.
        SceneObject& row = Node(panel, "Content", {0, 0}, {0, 0}, {0, 0}, {0, 320});
        auto& layout = row.AddComponent<LayoutGroup>();
        layout.padding = {40, 40, 40, 40};
        layout.spacing = 30;
        layout.fitContent = true;
        layout.childAlignment = ChildAlignment::MiddleLeft;
        // Node has already added the RectTransform, so there is one to refer to.
        scroll.content = row.GetRef<RectTransform>();
        const char* foods[] = {"item_apple", "item_strawberry", "item_ball", "item_apple", "item_strawberry"};
        const float ready[] = {1, 0.4f, 1, 0.75f, 1};
        for (int i = 0; i < 5; ++i) {
            SceneObject& card = Node(row, "Food" + std::to_string(i), {0, 0}, {0.5f, 0.5f}, {0, 0}, {200, 220});
            Shape(card, kWhite, 40, {0.9f, 0.75f, 0.5f, 1}, 6);
            SceneObject& picture = Node(card, "foodItem", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -10}, {160, 160});
            auto& food = picture.AddComponent<UIImage>();
            food.image = foods[i];
            food.fillMethod = FillMethod::Radial360;
            food.fillAmount = ready[i];
            // Only foods still on their way get a label: 0.4 reads "40%" and 0.75 reads "75%".
            if (ready[i] < 1) {
                SceneObject& percent = Node(card, "percentText", {0.5f, 1}, {0.5f, 1}, {0, -4}, {200, 60});
                Label(percent, std::to_string(static_cast<int>(ready[i] * 100)) + "%", 50);
            }
        }
    }

    // Declared before _scene, since members are initialised in this order and _scene is bound to
    // the scene that this engine loads.
    Engine _engine{Options()};
    // The loader does nothing; Build fills the scene later, from inside the test.
    Scene& _scene = _engine.LoadScene([](Scene&) {});
};

TEST_F(SamplePanel, DrawsRoundBrightAndClipped) {
    // Has to come before the renderer is created, the first use of SDL here.
    sdl_test::UseDummyVideo();
    Build();
    // The draw list is built from the scene as it stands after this one frame.
    _engine.Frame(1.0 / 60, 0);
    auto frame = sdl::OffscreenRenderer::Create(414, 896, std::filesystem::path(NESTLING_BUILD_DIR) / "content");
    ASSERT_TRUE(frame) << frame.error().Text();
    sdl::ViewTransform view;
    // The logical screen has the same 414 x 896 size as the renderer, so PixelAt takes logical
    // coordinates unchanged.
    view.logical = _engine.GetScreen();
    view.background = {0.78f, 0.93f, 0.86f, 1};
    (*frame)->Draw(_engine.BuildDrawList(), view);
    // Written before the colour checks, so the picture is there to look at even when one of them
    // fails.
    if (const char* out = std::getenv("NESTLING_UI_SAMPLE_PNG")) {
        ASSERT_TRUE((*frame)->WritePng(out)) << out;
    }

    const sdl::Rgba8 mint = sdl_test::Bytes(0.78f, 0.93f, 0.86f);
    // The timer's disc: 1080 canvas pixels over 414 screen ones; its centre at (207, 30 + 0.35 * 850).
    const int cx = 207, cy = 30 + static_cast<int>(0.35f * 850);
    // Between the white face (36 pixels round) and the disc's rim (57).
    EXPECT_COLOR_NEAR((*frame)->PixelAt(cx + 32, cy - 32), sdl_test::Bytes(0.35f, 0.6f, 1), 3) << "swept part";
    // Measured clockwise from the top, this point is at 315 degrees, past the 252 that are swept,
    // so the disc's own pale blue shows. Its mirror image above is at 45 degrees, inside the
    // sweep.
    EXPECT_COLOR_NEAR((*frame)->PixelAt(cx - 32, cy - 32), sdl_test::Bytes(0.85f, 0.9f, 1), 3) << "still to go";
    // The food panel (right edge 399, bottom 869) rounds its corners; its fifth card is cut at its
    // right edge rather than spilling over the room.
    EXPECT_COLOR_NEAR((*frame)->PixelAt(405, 806), mint, 3) << "beside the panel";
    EXPECT_COLOR_NEAR((*frame)->PixelAt(400, 870), mint, 3) << "outside the round corner";
    // The fifth card starts at 40 + 4 * 230 = 960 canvas pixels into the panel, about screen x
    // 383, and the panel ends at 399. At 392 the probe is past the card's outline and before the
    // cut.
    EXPECT_COLOR_NEAR((*frame)->PixelAt(392, 790), sdl_test::Bytes(1, 1, 1), 3) << "the fifth card, inside";
}

}  // namespace
