#include "engine/ui/ui_button.h"

#include <utility>

#include "engine/scene/scene_object.h"

namespace engine {

void UIButton::Click() {
    if (interactable && IsActiveAndEnabled()) onClick.Raise();
}

void UIButton::Squash(bool squashed) {
    if (squashed == _squashed) return;
    SceneObject& o = Object();
    if (squashed) {
        _restScale = o.LocalScale();
        o.SetLocalScale({_restScale.x * pressScale, _restScale.y * pressScale, _restScale.z});
    } else {
        o.SetLocalScale(_restScale);
    }
    _squashed = squashed;
}

void UIButton::OnPointerDown(const UIPointerEvent&) {
    _armed = interactable;
    if (!interactable) return;
    _held = true;
    Squash(true);
}

void UIButton::OnPointerHeld(const UIPointerEvent& e) {
    // Squashed only while a release would click: sliding off tells the child it will not.
    if (_held) Squash(interactable && e.overPressed);
}

void UIButton::OnPointerUp(const UIPointerEvent&) {
    _held = false;
    Squash(false);
}

void UIButton::OnPointerClick(const UIPointerEvent&) {
    // A press that found the button unusable does not click, even if it became usable meanwhile.
    if (std::exchange(_armed, false)) Click();
}

void UIButton::OnDisable() {
    _held = false;
    _armed = false;
    Squash(false);
}

}  // namespace engine
