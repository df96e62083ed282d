#pragma once
#include "engine/scene/behaviour.h"

namespace engine {

struct CanvasGroupDef {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Fades, disables or lets touches through a whole subtree at once: a dialog fading in, a panel
// shown but not yet usable.
class CanvasGroup : public Behaviour {
public:
    CanvasGroup() = default;
    explicit CanvasGroup(const CanvasGroupDef& def)
        : alpha(def.alpha), interactable(def.interactable), blocksRaycasts(def.blocksRaycasts) {}

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine
