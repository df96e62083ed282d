#pragma once
#include "core/math.h"
#include "engine/render/screen.h"

namespace sdl {

// Where the logical screen lies on the real output: one uniform scale, centred, so a window of any
// shape shows the whole portrait screen with bars on the long side. Output pixels are real pixels
// (on a high-density display, more than the window's size in points).
struct OutputFit {
    float Scale = 1;
    core::Vec2 Offset;  // output pixels from the output's top-left to the logical origin
    core::Vec2 Size;    // of the logical screen, in output pixels

    static OutputFit Fit(int outputWidth, int outputHeight, const engine::Screen& logical);

    core::Vec2 ToOutput(core::Vec2 logical) const { return Offset + logical * Scale; }
    core::Vec2 ToLogical(core::Vec2 output) const {
        return Scale > 0 ? (output - Offset) * (1 / Scale) : core::Vec2{};
    }
};

}  // namespace sdl
