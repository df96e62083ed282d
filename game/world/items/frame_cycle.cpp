/*
 * Steps through a list of pictures by elapsed time, showing one and hiding the rest at each
 * change.
 */
#include "game/world/items/frame_cycle.h"

#include "engine/render/renderer.h"
#include "game/world/items/item_looks.h"

namespace game {

void FrameCycle::Begin() {
    _running = true;
    _index = 0;
    _elapsed = 0;
    Show();
}

void FrameCycle::End() {
    _running = false;
    for (auto& f : frames) ShowPart(f.Get(), false);
}

void FrameCycle::Advance(float seconds) {
    if (!_running || frames.empty()) return;
    _elapsed += seconds;
    // A non-positive interval would never let the loop end: hold the frame instead.
    if (interval <= 0) return;
    bool changed = false;
    // A long step can pass several frames, and the remainder is kept: with three frames and an
    // interval of 0.5, Advance(1.25) after Begin ends on index 2 with 0.25 left.
    while (_elapsed >= interval) {
        _elapsed -= interval;
        _index = (_index + 1) % static_cast<int>(frames.size());
        changed = true;
    }
    if (changed) Show();
}

void FrameCycle::Show() {
    for (std::size_t i = 0; i < frames.size(); ++i) ShowPart(frames[i].Get(), static_cast<int>(i) == _index);
}

}  // namespace game
