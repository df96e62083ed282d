#pragma once
#include "engine/scene/behaviour.h"

namespace engine {

struct RectMaskDef {};

// Clips everything under its object to the object's rectangle, for drawing and for touches: the
// items of a scrolling list outside the list neither show nor take a press.
class RectMask : public Behaviour {
public:
    RectMask() = default;
    explicit RectMask(const RectMaskDef&) {}
};

}  // namespace engine
