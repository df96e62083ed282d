#pragma once
#include <span>
#include <string_view>

#include "engine/animation/skeleton_data.h"
#include "game/world/grow_formula.h"

namespace game {

// A skeleton of one bone showing `art`, knowing every name of `animations` as a still of
// `duration` seconds: the creature plays its whole lifecycle on content that has only pictures.
engine::SharedSkeletonData PictureSkeleton(const SpriteArt& art, std::span<const std::string_view> animations,
                                           float duration = 1.0f);

}  // namespace game
