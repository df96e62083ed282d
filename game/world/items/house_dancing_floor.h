#pragma once
#include "engine/render/renderer.h"
#include "game/world/items/frame_cycle.h"
#include "game/world/savable_object.h"

namespace game {

// The disco floor: dark while off; lit, its tiles changing in turn and in step with the DJ's
// music while on. The DJ booth switches it.
class HouseDancingFloor : public SavableObject {
public:
    engine::Ref<engine::Renderer> offState;
    engine::Ref<engine::Renderer> glow;
    FrameCycle frames;
    float frameChangeInterval = 1;

    // Off from the moment it exists, so that a DJ booth that switches it on before this floor's
    // start step (as a restored game does) is not undone by it.
    void Awake() override;
    void Update() override;

    // Nothing happens when the state is unchanged, unless `initialization` is set.
    void SetState(bool isOn, bool initialization);
    bool IsOn() const { return _isOn; }

private:
    bool _isOn = false;
};

}  // namespace game
