#include "engine/ui/canvas_scaler.h"

#include <cmath>

#include "engine/render/screen.h"

namespace engine {

float CanvasScaler::ScaleFactor(const Screen& screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.width <= 0 || screen.height <= 0) return 1;
    // Blended in logarithms, so that a screen twice as wide and half as high keeps the scale at 1
    // with a match of 0.5.
    const float byWidth = std::log2(static_cast<float>(screen.width) / referenceResolution.x);
    const float byHeight = std::log2(static_cast<float>(screen.height) / referenceResolution.y);
    const float t = core::Clamp01(matchWidthOrHeight);
    return std::exp2(byWidth + (byHeight - byWidth) * t);
}

}  // namespace engine
