#pragma once
#include <vector>

#include "core/math.h"
#include "engine/render/draw_list.h"

namespace app {

// Everything besides the draw list that decides the picture on the output.
struct PictureView {
    core::Vec2 center;
    float orthographicSize = 0;
    int logicalWidth = 0, logicalHeight = 0;
    core::Color background;
    int outputWidth = 0, outputHeight = 0;
    bool operator==(const PictureView&) const = default;
};

// Tells whether a frame's picture differs from the last one shown, so that a picture standing
// still is not drawn and presented sixty times a second.
class PictureChange {
public:
    // True, and remembered, when the list or the view differ from the last call's, or after Forget().
    bool Update(const engine::DrawList& list, const PictureView& view);
    // The shown picture may be gone (the window was exposed or resized): the next Update is true.
    void Forget() { _known = false; }

private:
    bool _known = false;
    PictureView _view;
    std::vector<engine::DrawItem> _items;
};

}  // namespace app
