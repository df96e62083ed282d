/*
 * Checks the draw items that UI components produce: their order, shape, screen position, clipping
 * and fading. The tests build objects on the fixture's canvas, ask the engine for a draw list and
 * compare the items, which come back to front. Sizes are set in canvas pixels and come out halved,
 * as the fixture's screen has half the canvas's resolution. An item's position is the centre for
 * the unrotated shapes here, while for text it depends on the alignment.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_tree.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

struct UIDrawTest : ui_test::UIFixture {
    // Returns the component so that a test can set the shape, radius or fill on the same line.
    UIImage& Image(SceneObject& o, core::Color color) {
        auto& image = o.AddComponent<UIImage>();
        image.color = color;
        return image;
    }
    // Returns a copy, so that items from one build can still be compared after the engine builds
    // its list again.
    std::vector<DrawItem> Items() {
        const DrawList& list = engine.BuildDrawList();
        return list.Items();
    }
};

constexpr core::Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

TEST_F(UIDrawTest, ItemsComeInHierarchyOrderOverTheWorldScaledToTheScreen) {
    SceneObject& panel = Box(canvasObject, "panel", {100, 200}, {400, 400});
    Image(panel, kRed).cornerRadius = 40;
    SceneObject& front = Box(panel, "child", {0, 0}, {100, 100});
    Image(front, kGreen);
    SceneObject& later = Box(canvasObject, "later", {0, 0}, {50, 50});
    Image(later, kBlue).shape = DrawKind::Ellipse;
    // A world item made after the canvas is still drawn beneath it.
    scene.CreateObject("world").AddComponent<ShapeRenderer>();

    const auto items = Items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].space, DrawSpace::World);
    EXPECT_EQ(items[1].color, kRed);
    EXPECT_EQ(items[1].space, DrawSpace::Screen);
    EXPECT_EQ(items[1].kind, DrawKind::RoundedRect);
    // The panel covers (50, 100) to (250, 300) on the screen, so its centre is (150, 200). The
    // corner radius is scaled along with the size.
    EXPECT_EQ(items[1].position, (core::Vec3{150, 200, 0}));
    EXPECT_EQ(items[1].size, (core::Vec2{200, 200}));
    EXPECT_EQ(items[1].cornerRadius, 20);
    EXPECT_EQ(items[2].color, kGreen) << "a child in front of its parent";
    EXPECT_EQ(items[3].color, kBlue) << "a later sibling in front of the earlier one's children";
    EXPECT_EQ(items[3].kind, DrawKind::Ellipse);
}

TEST_F(UIDrawTest, AnObjectsRotationTurnsItsPictureAndItsChildrensAboutItsPivotButNotItsRectangle) {
    SceneObject& bottle = Box(canvasObject, "bottle", {400, 400}, {100, 200});
    RectOf(bottle).pivot = {0.5f, 0.5f};
    Image(bottle, kRed);
    SceneObject& mouth = Box(bottle, "mouth", {50, 0}, {20, 20});  // the middle of its top edge
    RectOf(mouth).pivot = {0.5f, 0.5f};
    Image(mouth, kGreen);
    const auto upright = Items();
    ASSERT_EQ(upright.size(), 2u);
    const core::Vec3 pivot = upright[0].position, top = upright[1].position;
    // Screen y grows downwards, so the distance from pivot to top edge is the pivot's y minus the
    // top's.
    const float up = pivot.y - top.y;
    ASSERT_GT(up, 0);

    // A quarter turn counter-clockwise: the top points left; a half turn: down.
    struct Case {
        float degrees;
        // With the pivot at (200, 200) and the mouth 50 above it, 90 degrees expects (150, 200),
        // 180 expects (200, 250) and -90 expects (250, 200).
        core::Vec2 mouth;
    } cases[] = {{90, {pivot.x - up, pivot.y}}, {180, {pivot.x, pivot.y + up}}, {-90, {pivot.x + up, pivot.y}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        // Each case sets the whole angle afresh, so every expectation is measured from the upright
        // pose.
        bottle.Local().rotation = c.degrees;
        const auto items = Items();
        ASSERT_EQ(items.size(), 2u);
        EXPECT_NEAR(items[0].position.x, pivot.x, 1e-3);
        EXPECT_NEAR(items[0].position.y, pivot.y, 1e-3);
        EXPECT_NEAR(items[1].position.x, c.mouth.x, 1e-3);
        EXPECT_NEAR(items[1].position.y, c.mouth.y, 1e-3);
        EXPECT_EQ(items[0].rotation, c.degrees);
        EXPECT_EQ(items[1].rotation, c.degrees);
        EXPECT_EQ(PlacementOf(mouth)->ScreenRect().Center(), (core::Vec2{top.x, top.y})) << "touches stay upright";
    }
    // A child's own turn adds to its parent's, about its own pivot.
    bottle.Local().rotation = 90;
    mouth.Local().rotation = 90;
    const auto items = Items();
    EXPECT_EQ(items[1].rotation, 180);
    // The mouth's pivot is its own centre, so its own turn changes its angle but leaves it where
    // the parent's 90 degrees put it.
    EXPECT_NEAR(items[1].position.x, pivot.x - up, 1e-3);
    EXPECT_NEAR(items[1].position.y, pivot.y, 1e-3);
}

// The canvases are made in the order fixture, 5, -1 but must be drawn as -1, fixture, 5, so
// creation order cannot produce the expected colours.
TEST_F(UIDrawTest, CanvasesStackBySortingOrderWhateverTheirCreationOrder) {
    SceneObject& top = MakeCanvas("Dialogs", 5);
    Image(Box(top, "dialog", {0, 0}, {10, 10}), kBlue);
    Image(Box(canvasObject, "hud", {0, 0}, {10, 10}), kRed);
    SceneObject& low = MakeCanvas("Overlays", -1);
    Image(Box(low, "bubble", {0, 0}, {10, 10}), kGreen);
    const auto items = Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].color, kGreen);
    EXPECT_EQ(items[1].color, kRed);
    EXPECT_EQ(items[2].color, kBlue);
}

TEST_F(UIDrawTest, ATimerFillCarriesItsAmountDirectionAndOrigin) {
    SceneObject& timer = Box(canvasObject, "PanelHouseTimer", {0, 0}, {200, 200});
    UIImage& fill = Image(timer, kGreen);
    fill.shape = DrawKind::Ellipse;
    fill.fillMethod = FillMethod::Radial360;
    fill.fillAmount = 0.25f;
    fill.outlineWidth = 10;
    fill.outlineColor = {0, 0.4f, 0, 1};
    auto items = Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].fill.method, FillMethod::None) << "the outline rings the whole disc, behind it";
    // The disc is 100 wide on the screen, and the 10 wide outline becomes 5 on each side, giving
    // 110.
    EXPECT_EQ(items[0].size, (core::Vec2{110, 110}));
    // The test sets just the method and the amount; the remaining two values are the image's
    // defaults.
    EXPECT_EQ(items[1].fill, (DrawFill{FillMethod::Radial360, 0.25f, true, FillOrigin::Top}));

    fill.fillAmount = 0;
    items = Items();
    // The outline does not depend on the amount, so it is the one item left.
    ASSERT_EQ(items.size(), 1u) << "an empty fill draws nothing of the disc";
    fill.fillAmount = 3;
    // Amounts above 1 are clamped, so 3 counts as a full disc.
    EXPECT_EQ(Items().back().fill.amount, 1);
}

TEST_F(UIDrawTest, AMaskClipsWhatIsUnderItAndGroupsAndDisabledButtonsFade) {
    SceneObject& list = Box(canvasObject, "list", {100, 100}, {400, 200});
    Image(list, kRed);
    list.AddComponent<RectMask>();
    // Reaches from x 400 to 600 on the canvas, past the list's right edge at 500, so part of it
    // has to be clipped.
    SceneObject& item = Box(list, "item", {300, 0}, {200, 200});
    Image(item, kGreen);
    SceneObject& free = Box(canvasObject, "free", {0, 0}, {10, 10});
    Image(free, kBlue);
    auto items = Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_FALSE(items[0].clip) << "a mask does not clip its own object";
    ASSERT_TRUE(items[1].clip);
    // The clip is the list's rectangle in screen pixels, given as its two corners: canvas (100,
    // 100) to (500, 300), halved.
    EXPECT_EQ(*items[1].clip, (DrawRect{{50, 50}, {250, 150}}));
    EXPECT_FALSE(items[2].clip);

    auto& group = list.AddComponent<CanvasGroup>();
    // The group fades its own object as well as those beneath it.
    group.alpha = 0.5f;
    auto& button = item.AddComponent<UIButton>();
    button.interactable = false;
    items = Items();
    EXPECT_FLOAT_EQ(items[0].color.a, 0.5f);
    // The fades multiply: 0.5 from the group and 0.5 from the disabled button on the item itself.
    EXPECT_FLOAT_EQ(items[1].color.a, 0.25f);
    EXPECT_FLOAT_EQ(items[2].color.a, 1);
}

TEST_F(UIDrawTest, TextIsOneItemPerLinePlacedByItsAlignment) {
    SceneObject& label = Box(canvasObject, "label", {100, 100}, {600, 300});
    auto& text = label.AddComponent<UIText>();
    text.text = "2:5\nready";
    text.fontSize = 80;
    text.lineSpacing = 1.25f;
    auto items = Items();
    ASSERT_EQ(items.size(), 2u);
    // Screen: the box is (50, 50) 300 x 150; the lines are 40 high, 50 apart, centred as a block.
    EXPECT_EQ(items[0].kind, DrawKind::Text);
    EXPECT_EQ(items[0].text, "2:5");
    // The block's centre is at y 50 + 75 = 125, so with 40 * 1.25 = 50 between the lines their
    // centres lie 25 above and below it, at 100 and 150.
    EXPECT_EQ(items[0].position, (core::Vec3{200, 100, 0}));
    EXPECT_EQ(items[0].size.y, 40);
    EXPECT_EQ(items[1].text, "ready");
    EXPECT_EQ(items[1].position, (core::Vec3{200, 150, 0}));
    text.alignment = TextAlign::Right;
    items = Items();
    EXPECT_EQ(items[0].textAlign, TextAlign::Right);
    // Right-aligned text is placed by the box's right edge, 50 + 300, not by the middle of the
    // line.
    EXPECT_EQ(items[0].position.x, 350);
}

}  // namespace
}  // namespace engine
