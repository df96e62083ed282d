#pragma once
#include "core/math.h"

namespace engine {

// Local placement relative to the parent. Rotation is about the depth axis, in degrees.
struct Transform {
    core::Vec3 position;
    core::Vec3 scale{1, 1, 1};
    float rotation = 0;
};

}  // namespace engine
