#pragma once
#include "core/event.h"
#include "core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

struct UIButtonDef {
    bool interactable = true;
    float pressScale = 0.9f;     // the squash while held over it
    float disabledAlpha = 0.5f;  // how a button that cannot be pressed looks
};

// A press target: squashes while held, clicks when released over itself. Needs a raycast target
// graphic on its object or under it.
class UIButton : public Behaviour, public IPointerHandler {
public:
    UIButton() = default;
    explicit UIButton(const UIButtonDef& def)
        : interactable(def.interactable), pressScale(def.pressScale), disabledAlpha(def.disabledAlpha) {}
    void OnDisable() override;

    bool interactable = true;
    float pressScale = 0.9f;
    float disabledAlpha = 0.5f;
    core::Event<> onClick;

    // What a click does, as a script's press of the button: nothing unless it is interactable and
    // shown.
    void Click();
    bool IsHeld() const { return _held; }

    void OnPointerDown(const UIPointerEvent& e) override;
    void OnPointerHeld(const UIPointerEvent& e) override;
    void OnPointerUp(const UIPointerEvent& e) override;
    void OnPointerClick(const UIPointerEvent& e) override;

private:
    void Squash(bool squashed);

    bool _held = false;
    bool _armed = false;  // the press was taken while the button was usable
    bool _squashed = false;
    core::Vec3 _restScale{1, 1, 1};
};

}  // namespace engine
