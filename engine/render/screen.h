#pragma once

namespace engine {

// The drawable surface in logical pixels and its safe area (also logical pixels, top-left origin).
struct Screen {
    int width = 414;
    int height = 896;
    struct Rect {
        int x = 0, y = 0, width = 0, height = 0;
    } safeArea{0, 0, 414, 896};
    float Aspect() const { return height ? static_cast<float>(width) / static_cast<float>(height) : 1.0f; }
};

}  // namespace engine
