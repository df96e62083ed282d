/*
 * Answers floor queries by scanning a room's groundColliders in list order; nothing is kept
 * between calls, and with no boxes the three point functions return `from` unchanged.
 */
#include "game/world/room_floor.h"

namespace game {
namespace {
// Putting in the box's own centre height leaves x as the real test.
bool Covers(const core::Box2& box, float x) { return box.Contains({x, box.center.y}); }
}  // namespace

bool IsPointOnGround(core::Vec3 point, const RoomData& roomData) {
    for (const auto& box : roomData.groundColliders)
        if (box.Contains(point.XY())) return true;
    return false;
}

core::Vec3 GetClosestGroundPoint(core::Vec3 from, const RoomData& roomData) {
    if (roomData.groundColliders.empty()) return from;
    const core::Box2* chosen = &roomData.groundColliders.front();
    // Where boxes overlap in x, the earliest in the list wins, even if a later one is nearer in
    // height.
    for (const auto& box : roomData.groundColliders)
        if (Covers(box, from.x)) {
            chosen = &box;
            break;
        }
    core::Vec2 p = chosen->ClosestPoint(from.XY());
    return {p.x, p.y, 0};
}

core::Vec3 GetHighestGroundPoint(core::Vec3 from, const RoomData& roomData) {
    // from.y falls as the loop runs, so the lowest top wins: from 5 with tops 3 and 1 gives 1 in
    // either order.
    for (const auto& box : roomData.groundColliders)
        if (Covers(box, from.x) && box.Top() < from.y) from.y = box.Top();
    return from;
}

core::Vec3 GetLowestGroundPoint(core::Vec3 from, const RoomData& roomData) {
    for (const auto& box : roomData.groundColliders)
        if (Covers(box, from.x) && box.Bottom() > from.y) from.y = box.Bottom();
    return from;
}

}  // namespace game
