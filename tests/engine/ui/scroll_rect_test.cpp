/*
 * Checks a horizontal scroll list by feeding it touches and frames and reading where its content
 * ends up. Pointer positions are in screen pixels and the content's position in canvas pixels, two
 * to one, so a drag of 100 moves the content 200. The content is 1080 wide in a 600 wide window,
 * which leaves 480 of travel: its left edge runs from 100 down to -380. Inertia is switched off
 * where an exact position after release matters.
 */
#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

// A food list: a 600 wide window on a row of five 200 wide foods with 20 between (1080 wide).
struct ScrollRectTest : ui_test::UIFixture {
    // On the screen the window covers x 50 to 350 and y 750 to 850, so the touches at y 800 land
    // inside it.
    SceneObject& view = Box(canvasObject, "PanelFood", {100, 1500}, {600, 200});
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    SceneObject& content = Box(view, "Content", {0, 0}, {0, 200});

    void SetUp() override {
        view.AddComponent<UIImage>();
        view.AddComponent<RectMask>();
        auto& row = content.AddComponent<LayoutGroup>();
        row.spacing = 20;
        // The content box is created with width 0; fitting gives it 5 * 200 + 4 * 20 = 1080, which
        // the scroll range depends on.
        row.fitContent = true;
        for (int i = 0; i < 5; ++i)
            Box(content, "food" + std::to_string(i), {0, 0}, {200, 200}).AddComponent<UIImage>();
        scroll.content = content.GetRef<RectTransform>();
        scroll.vertical = false;
        Frame();
    }
    float Left() { return RectOf(content).CanvasRect().x; }
    // Drags by `dx` screen pixels over `frames` frames, then lets go.
    void Drag(float from, float dx, int frames) {
        Down({from, 800});
        Frame();
        // Moves in equal steps with a frame after each, so the scroll sees steady movement. The
        // frame after the release lets it be handled before the caller looks.
        for (int i = 1; i <= frames; ++i) {
            MoveTo({from + dx * static_cast<float>(i) / static_cast<float>(frames), 800});
            Frame();
        }
        Up({from + dx, 800});
        Frame();
    }
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithinItsEnds) {
    ASSERT_EQ(RectOf(content).CanvasRect().width, 1080);
    scroll.inertia = false;
    Drag(300, -100, 5);  // 200 canvas pixels to the left
    EXPECT_FLOAT_EQ(Left(), 100 - 200);
    EXPECT_EQ(scroll.NormalizedPosition().x, 200.0f / 480);
    // The list is already 200 along, so 800 more is cut off at the 480 limit.
    Drag(300, -400, 5);
    EXPECT_FLOAT_EQ(Left(), 100 - 480) << "the last food's right edge stops at the window's";
    Drag(100, 400, 5);
    EXPECT_FLOAT_EQ(Left(), 100) << "and the first one's left edge at the window's left";
    EXPECT_EQ(RectOf(content).CanvasRect().y, 1500) << "a horizontal list does not move down";
}

TEST_F(ScrollRectTest, AFlungListGlidesSlowsAndStopsAtTheEnd) {
    Drag(300, -60, 3);
    const float released = Left();
    EXPECT_LT(scroll.Velocity().x, 0);
    Frame();
    const float glided = Left();
    EXPECT_LT(glided, released) << "it keeps going after the release";
    // Long enough for the glide to end. The velocity must be exactly 0 by then, not just small.
    for (int i = 0; i < 600; ++i) Frame();
    EXPECT_NEAR(Left(), 100 - 480, 1e-3f) << "the fling ran into the end and stopped there";
    EXPECT_EQ(scroll.Velocity().x, 0);

    // Fewer foods than fit: the row rests at the start, whatever was done to it.
    for (int i = 2; i < 5; ++i) content.Children()[static_cast<std::size_t>(i)]->SetActive(false);
    Frame();
    EXPECT_FLOAT_EQ(Left(), 100);
    Drag(300, -200, 4);
    Frame();
    EXPECT_FLOAT_EQ(Left(), 100);
}

TEST_F(ScrollRectTest, AButtonInTheListClicksOnATapButNotOnADragAndTheNormalizedPositionSticks) {
    SceneObject& food = *content.Children()[1];
    auto& button = food.AddComponent<UIButton>();
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    // food1 is at canvas 320..520, screen 160..260.
    Down({200, 800});
    Up({200, 800});
    Frame();
    EXPECT_EQ(clicks, 1);
    // Starts on the button itself, so the press has to turn into a drag and lose its click. With
    // inertia on, the list may still be gliding, hence the loose check on its position.
    Drag(200, -60, 3);
    EXPECT_EQ(clicks, 1);
    EXPECT_LT(Left(), 100);

    scroll.SetNormalizedPosition({1, 0});
    EXPECT_FLOAT_EQ(Left(), 100 - 480);
    // Half of the 480 travel, read back without a frame.
    scroll.SetNormalizedPosition({0.5f, 0});
    EXPECT_FLOAT_EQ(Left(), 100 - 240);
}

}  // namespace
}  // namespace engine
