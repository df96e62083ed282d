#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/sound_recipe.h"

namespace engine::audio {

// Renders a recipe into mono samples at `sampleRate`, peaking at the recipe's level. A loop's
// clip is exactly its duration long and continues from its last sample into its first.
// How many samples Render gives.
std::int64_t FrameCount(const SoundRecipe& recipe, int sampleRate);

std::vector<float> Render(const SoundRecipe& recipe, int sampleRate);

}  // namespace engine::audio
