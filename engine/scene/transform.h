#pragma once
#include "engine/core/math.h"

namespace engine {

// Local placement relative to the parent. Rotation is about the depth axis, in degrees.
struct Transform {
    Vec3 position;
    Vec3 scale{1, 1, 1};
    float rotation = 0;
};

}  // namespace engine
