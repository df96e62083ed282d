/*
 * Tracks whether the button is held and shrinks it to 0.9 on a press; disabling ends a hold, and
 * enabling does not bring it back.
 */
#include "game/lab/laboratory_feature_button.h"

#include "engine/scene/scene_object.h"

namespace game {

void LaboratoryFeatureButton::SetDisabled(bool disabled) {
    _disabled = disabled;
    if (disabled) _held = false;
    // Enabling a button that is being held keeps it held, so both scales can occur here.
    Object().SetLocalScale(_held ? core::Vec3{0.9f, 0.9f, 1} : core::Vec3{1, 1, 1});
}

void LaboratoryFeatureButton::OnPointerDown(const engine::UIPointerEvent&) {
    if (_disabled) return;
    _held = true;
    Object().SetLocalScale({0.9f, 0.9f, 1});
}

}  // namespace game

namespace game {

void LaboratoryFeatureButton::OnPointerUp(const engine::UIPointerEvent&) {
    _held = false;
    Object().SetLocalScale({1, 1, 1});
}

}  // namespace game
