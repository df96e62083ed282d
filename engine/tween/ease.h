#pragma once
#include <cstdint>

namespace engine {

// How a tween's progress maps to its value: In starts slowly, Out ends slowly, Back overshoots.
enum class Ease : std::uint8_t { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InBack, OutBack, InOutSine };

// `t` in [0, 1]; 0 and 1 map to themselves.
float Evaluate(Ease ease, float t);

}  // namespace engine
