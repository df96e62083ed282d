#pragma once
#include <vector>

#include "core/math.h"
#include "engine/scene/object_ref.h"
#include "game/world/world_types.h"

namespace game {

class HouseNest;

// One room of the house: where the camera goes, its nests, where animals appear, its floor and
// the needs its animals can have.
struct RoomData {
    FormulaRarity roomRarity = FormulaRarity::Common;
    core::Vec3 roomCenter;
    core::Vec3 cameraBorderLeft, cameraBorderRight;
    core::Vec3 nestsCameraPos;
    std::vector<engine::Ref<HouseNest>> nests;
    std::vector<core::Vec3> spawnPositions;
    // Axis-aligned floor boxes; the first is the default floor.
    std::vector<core::Box2> groundColliders;
    std::vector<Need> needs;
};

}  // namespace game
