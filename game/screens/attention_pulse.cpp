/*
 * Makes a button bounce and shows its badge while an animator is in a chosen state. Update polls
 * that state and resets the phase on a change, then Apply turns the phase into a scale relative to
 * the one saved in Awake.
 */
#include "game/screens/attention_pulse.h"

#include <cmath>
#include <numbers>

#include "engine/animation/animator.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"

namespace game {

void AttentionPulse::Awake() {
    _restScale = Object().LocalScale();
    if (engine::SceneObject* b = badge.Get()) b->SetActive(false);
}

void AttentionPulse::OnDisable() {
    // Back at rest while nobody sees it, so it never comes back half squashed.
    _pulsing = false;
    _phase = 0;
    Object().SetLocalScale(_restScale);
}

void AttentionPulse::Update() {
    const engine::Animator* a = animator.Get();
    const bool pulsing = a && a->CurrentState() == pulsingState;
    // OnDisable clears the flag, so re-enabling in the pulsing state counts as a change and starts
    // a fresh bounce.
    if (pulsing != _pulsing) {
        _pulsing = pulsing;
        _phase = 0;
        if (engine::SceneObject* b = badge.Get()) b->SetActive(pulsing);
    }
    Apply(GetEngine().GetClock().DeltaTime());
}

void AttentionPulse::Apply(float seconds) {
    if (!_pulsing) {
        Object().SetLocalScale(_restScale);
        return;
    }
    _phase = std::fmod(_phase + seconds, kBounceSeconds + kRestSeconds);
    float sx = 1, sy = 1;
    if (_phase < kBounceSeconds) {
        const float u = _phase / kBounceSeconds;
        // Both sines are zero at either end, so the bounce meets the rest without a jump. Halfway,
        // grow is 0.12 and squash -0.035, giving 1.085 wide and 1.155 high.
        const float grow = kGrowth * std::sin(std::numbers::pi_v<float> * u);
        const float squash = kWobble * std::sin(3 * std::numbers::pi_v<float> * u);
        sx = 1 + grow + squash;
        sy = 1 + grow - squash;
    }
    Object().SetLocalScale({_restScale.x * sx, _restScale.y * sy, _restScale.z});
}

}  // namespace game
