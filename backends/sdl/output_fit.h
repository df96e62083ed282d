#pragma once
#include "core/math.h"
#include "engine/render/screen.h"

namespace sdl {

// Where the logical screen lies on the real output: one uniform scale, centred, so a window of any
// shape shows the whole portrait screen with bars on the long side. Output pixels are real pixels
// (on a high-density display, more than the window's size in points).
struct OutputFit {
    float scale = 1;
    core::Vec2 offset;  // output pixels from the output's top-left to the logical origin
    core::Vec2 size;    // of the logical screen, in output pixels

    static OutputFit Fit(int outputWidth, int outputHeight, const engine::Screen& logical);

    core::Vec2 ToOutput(core::Vec2 logical) const { return offset + logical * scale; }
    core::Vec2 ToLogical(core::Vec2 output) const { return scale > 0 ? (output - offset) * (1 / scale) : core::Vec2{}; }
};

}  // namespace sdl
