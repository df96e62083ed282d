#pragma once
#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_handler.h"
#include "game/world/world_types.h"

namespace game {

// A feature's press-and-hold button: its bottle pours while it is held.
class LaboratoryFeatureButton : public engine::Behaviour, public engine::IPointerHandler {
public:
    explicit LaboratoryFeatureButton(FormulaFeature f) : feature(f) {}

    FormulaFeature feature;
    // Set by the laboratory's first-time guidance: a disabled button ignores presses, and one
    // disabled while held lets go.
    void SetDisabled(bool disabled);
    bool IsDisabled() const { return _disabled; }
    bool IsHeld() const { return _held; }

    void OnDisable() override { _held = false; }
    void OnPointerDown(const engine::UIPointerEvent&) override;
    void OnPointerUp(const engine::UIPointerEvent&) override;

private:
    bool _held = false;
    bool _disabled = false;
};

}  // namespace game
