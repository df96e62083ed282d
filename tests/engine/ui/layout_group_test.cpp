/*
 * Checks where a layout group puts its children and how it sizes itself, by changing its fields
 * and reading canvas rectangles back. The fixture sets up one 800 x 300 row at (100, 100) with
 * three children of different sizes. No frame runs between a change and the reading, so a
 * rectangle has to reflect the current fields whenever it is asked for.
 */
#include "engine/ui/layout_group.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

struct LayoutGroupTest : ui_test::UIFixture {
    SceneObject& row = Box(canvasObject, "row", {100, 100}, {800, 300});
    LayoutGroup& group = row.AddComponent<LayoutGroup>();
    SceneObject& a = Box(row, "a", {999, 999}, {100, 50});
    SceneObject& b = Box(row, "b", {-5, 7}, {200, 100});
    SceneObject& c = Box(row, "c", {0, 0}, {100, 150});

    Rect At(SceneObject& o) { return RectOf(o).CanvasRect(); }
};

TEST_F(LayoutGroupTest, ARowPlacesChildrenInOrderWithPaddingSpacingAndAlignment) {
    group.padding = {10, 20, 30, 40};
    group.spacing = 5;
    EXPECT_EQ(At(a), (Rect{110, 120, 100, 50})) << "their own positions are not used";
    EXPECT_EQ(At(b), (Rect{215, 120, 200, 100}));
    EXPECT_EQ(At(c), (Rect{420, 120, 100, 150}));

    // Inner area 760 x 240 from (110, 120); the row is 410 wide.
    group.childAlignment = ChildAlignment::MiddleCenter;
    // Centred: x = 110 + (760 - 410) / 2 = 285. Across the row each child is aligned by its own
    // height, so y = 120 + (240 - 50) / 2 = 215 here.
    EXPECT_EQ(At(a), (Rect{285, 215, 100, 50}));
    EXPECT_EQ(At(c), (Rect{595, 165, 100, 150}));
    group.childAlignment = ChildAlignment::LowerRight;
    EXPECT_EQ(At(c), (Rect{770, 210, 100, 150}));
    EXPECT_EQ(At(a), (Rect{460, 310, 100, 50}));
}

TEST_F(LayoutGroupTest, AColumnSkipsHiddenChildrenAndForceExpandFillsTheRoom) {
    group.direction = LayoutDirection::Vertical;
    group.spacing = 10;
    b.SetActive(false);
    EXPECT_EQ(At(a), (Rect{100, 100, 100, 50}));
    EXPECT_EQ(At(c), (Rect{100, 160, 100, 150})) << "the hidden child leaves no gap";

    group.childForceExpandWidth = true;
    group.childForceExpandHeight = true;
    // 300 high, 10 between: the 90 spare is shared between the two.
    EXPECT_EQ(At(a), (Rect{100, 100, 800, 95}));
    // Each child gets 45 on top of its own height, 50 + 45 and 150 + 45, rather than an equal
    // share of the total.
    EXPECT_EQ(At(c), (Rect{100, 205, 800, 195}));
}

TEST_F(LayoutGroupTest, FitContentSizesTheGroupToItsChildrenAboutItsPivot) {
    group.fitContent = true;
    group.padding = {10, 0, 10, 0};
    group.spacing = 10;
    // Width is 400 of children, 20 of spacing and 20 of padding. The height stays 300: fitting
    // applies along the row's direction.
    EXPECT_EQ(At(row), (Rect{100, 100, 440, 300}));
    RectOf(row).pivot = {1, 0};
    RectOf(row).anchoredPosition = {900, 100};
    EXPECT_EQ(At(row), (Rect{460, 100, 440, 300})) << "grows leftwards from a right-hand pivot";
    EXPECT_EQ(At(a), (Rect{470, 100, 100, 50}));
    c.SetActive(false);
    // Hiding `c` takes away its 100 and one spacing of 10.
    EXPECT_EQ(At(row).width, 330);
}

}  // namespace
}  // namespace engine
