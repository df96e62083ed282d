#include "game/world/room_floor.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(FloorHelpersTest, FloorBoxesContainTheirEdgesAndBoundTheHeights) {
    RoomData room;
    room.groundColliders = {{{0, -5}, {10, 4}}, {{8, -2}, {4, 2}}};  // y in [-7, -3]; x in [6, 10], y in [-3, -1]
    struct Case {
        core::Vec3 from;
        bool onGround;
        core::Vec3 closest, highest, lowest;
    };
    const Case cases[] = {
        {{0, -5, 0}, true, {0, -5, 0}, {0, -5, 0}, {0, -5, 0}},
        {{5, -3, 0}, true, {5, -3, 0}, {5, -3, 0}, {5, -3, 0}},   // the corner is inside
        {{0, 4, 2}, false, {0, -3, 0}, {0, -3, 2}, {0, 4, 2}},    // above: lowered to the top edge
        {{2, -9, 0}, false, {2, -7, 0}, {2, -9, 0}, {2, -7, 0}},  // below: raised to the bottom edge
        {{7, 5, 0}, false, {7, -1, 0}, {7, -1, 0}, {7, 5, 0}},    // only the second box covers x = 7
        {{20, 0, 0}, false, {5, -3, 0}, {20, 0, 0}, {20, 0, 0}},  // nothing covers x: the first box
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from " << c.from.x << "," << c.from.y);
        EXPECT_EQ(IsPointOnGround(c.from, room), c.onGround);
        EXPECT_EQ(GetClosestGroundPoint(c.from, room), c.closest);
        EXPECT_EQ(GetHighestGroundPoint(c.from, room), c.highest);
        EXPECT_EQ(GetLowestGroundPoint(c.from, room), c.lowest);
    }
}

}  // namespace
}  // namespace game
