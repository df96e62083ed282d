#pragma once
#include "engine/scene/behaviour.h"

namespace engine {

struct SafeAreaPanelDef {};

// Its object's rectangle is the screen's safe area (clear of cut-outs and rounded corners),
// whatever its anchors say, so the panels under it anchor to what the player can see and touch.
class SafeAreaPanel : public Behaviour {
public:
    SafeAreaPanel() = default;
    explicit SafeAreaPanel(const SafeAreaPanelDef&) {}
};

}  // namespace engine
