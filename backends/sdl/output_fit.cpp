/*
 * Scales the logical screen evenly into an output and centres it; a width or height of zero or
 * less gives the default fit with scale 1.
 */
#include "backends/sdl/output_fit.h"

#include <algorithm>
#include <cmath>

namespace sdl {

OutputFit OutputFit::Fit(int outputWidth, int outputHeight, const engine::Screen& logical) {
    OutputFit fit;
    if (logical.width <= 0 || logical.height <= 0 || outputWidth <= 0 || outputHeight <= 0) return fit;
    const float ow = static_cast<float>(outputWidth);
    const float oh = static_cast<float>(outputHeight);
    const float lw = static_cast<float>(logical.width);
    const float lh = static_cast<float>(logical.height);
    // The tighter axis decides: 400 x 800 in an output of 1000 x 800 takes min(2.5, 1) = 1 and the
    // offset (300, 0).
    fit.scale = std::min(ow / lw, oh / lh);
    fit.size = {lw * fit.scale, lh * fit.scale};
    // Whole-pixel offsets keep the edges of screen-space art on pixel boundaries.
    fit.offset = {std::floor((ow - fit.size.x) / 2), std::floor((oh - fit.size.y) / 2)};
    return fit;
}

}  // namespace sdl
