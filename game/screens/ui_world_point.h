#pragma once
#include "core/math.h"

namespace engine {
class SceneObject;
}

namespace game {

// Where an interface object's middle shows in the world, for what flies from it to a counter.
core::Vec3 WorldPointOfUI(const engine::SceneObject& object);

}  // namespace game
