#pragma once
#include <vector>

#include "engine/scene/object_ref.h"

namespace engine {
class Renderer;
}

namespace game {

// Pictures shown one at a time, in order and wrapping, each for `interval` seconds of game time.
class FrameCycle {
public:
    std::vector<engine::Ref<engine::Renderer>> frames;
    float interval = 1;

    // Shows the first frame now and cycles from there.
    void Begin();
    // Hides every frame and stops.
    void End();
    void Advance(float seconds);
    bool Running() const { return _running; }
    // The frame showing, or -1.
    int Current() const { return _running ? _index : -1; }

private:
    void Show();

    bool _running = false;
    int _index = 0;
    float _elapsed = 0;
};

}  // namespace game
