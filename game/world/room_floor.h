#pragma once
#include "core/math.h"
#include "game/world/room_data.h"

namespace game {

// A room's floor, for animals and items that walk or land on it. Floor boxes are axis-aligned; a
// box covers x when (x, box centre height) is inside it; edges count as inside.
bool IsPointOnGround(core::Vec3 point, const RoomData& roomData);
// The nearest point of the box covering `from.x` (of the first box when none does), at depth 0.
core::Vec3 GetClosestGroundPoint(core::Vec3 from, const RoomData& roomData);
// `from` lowered to the top of every box covering its x that lies below it.
core::Vec3 GetHighestGroundPoint(core::Vec3 from, const RoomData& roomData);
// `from` raised to the bottom of every box covering its x that lies above it.
core::Vec3 GetLowestGroundPoint(core::Vec3 from, const RoomData& roomData);

}  // namespace game
