/*
 * Feeds queued touch events to PointerInput and checks what a frame sees of them. Events count
 * from the next BeginFrame, which also ends the press and release of the frame before. The second
 * test covers touch ids at the upper end of the range and outside it on both sides.
 */
#include "engine/input/pointer_input.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PointerInputTest, PressAndReleaseInOneFrameAreBothSeenAndTheInterfaceTestNeedsAnActiveTouch) {
    PointerInput in;
    in.SetInterfaceHitTest([](core::Vec2 p) { return p.y > 800; });
    in.Queue({PointerEvent::Type::Down, 0, {10, 850}});
    in.Queue({PointerEvent::Type::Up, 0, {10, 850}});
    in.BeginFrame();
    EXPECT_TRUE(in.Pressed());
    EXPECT_TRUE(in.Released());
    EXPECT_FALSE(in.Held());
    EXPECT_TRUE(in.IsPointerOverUI()) << "a touch released this frame is still active this frame";
    in.BeginFrame();
    EXPECT_FALSE(in.Pressed());
    EXPECT_FALSE(in.Released());
    EXPECT_FALSE(in.IsPointerOverUI()) << "no touch, nothing is over the interface";

    in.Queue({PointerEvent::Type::Down, 0, {10, 10}});
    in.BeginFrame();
    in.Queue({PointerEvent::Type::Move, 0, {20, 30}});
    in.BeginFrame();
    EXPECT_TRUE(in.Held());
    EXPECT_FALSE(in.Pressed());
    EXPECT_EQ(in.Position(), (core::Vec2{20, 30}));
    EXPECT_FALSE(in.IsPointerOverUI());
}

TEST(PointerInputTest, ATouchIdOutOfRangeIsNeverActive) {
    PointerInput in;
    // Each valid touch is pressed first, so a lookup that maps a bad id onto a real touch would be
    // noticed.
    for (int id = 0; id < PointerInput::kMaxTouches; ++id) in.Queue({PointerEvent::Type::Down, id, {1, 1}});
    in.BeginFrame();
    for (int id : {-1, PointerInput::kMaxTouches, 1 << 30}) {
        const Touch& t = in.GetTouch(id);
        EXPECT_FALSE(t.active || t.pressed || t.held || t.released) << id;
    }
    // The highest valid id must still work, which pins the limit down from both sides.
    EXPECT_TRUE(in.GetTouch(PointerInput::kMaxTouches - 1).pressed);
}

}  // namespace
}  // namespace engine
