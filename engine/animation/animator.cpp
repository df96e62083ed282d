/*
 * Runs a state machine driven by flags, triggers and the end of animations. Start enters the
 * initial state, then Update has Evaluate test the transitions in order and enter the first target
 * that qualifies. Play skips those tests, but every change of state goes through Enter.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "core/log.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/scene/scene_object.h"

namespace engine {

const AnimatorStateDef* Animator::FindState(std::string_view name) const {
    auto it = std::find_if(_def.states.begin(), _def.states.end(), [&](const auto& s) { return s.name == name; });
    return it == _def.states.end() ? nullptr : &*it;
}

void Animator::Start() {
    if (!_skeleton) _skeleton = Object().GetComponent<SkeletonAnimation>();
    // A state entered by Play before Start is kept.
    if (!_current.empty() || _def.states.empty()) return;
    const AnimatorStateDef* initial = _def.initial.empty() ? &_def.states.front() : FindState(_def.initial);
    if (initial) Enter(*initial);
}

void Animator::Update() { Evaluate(); }

void Animator::SetBool(std::string_view flag, bool value) { _flags.insert_or_assign(std::string(flag), value); }

bool Animator::Flag(std::string_view flag) const {
    auto it = _flags.find(flag);
    return it != _flags.end() && it->second;
}

void Animator::SetTrigger(std::string_view trigger) { _triggers.emplace(trigger); }

void Animator::ResetTrigger(std::string_view trigger) {
    if (auto it = _triggers.find(trigger); it != _triggers.end()) _triggers.erase(it);
}

bool Animator::Play(std::string_view state) {
    const AnimatorStateDef* found = FindState(state);
    if (!found) {
        std::string line = "unknown animator state \"";
        line += state;
        line += "\" ignored";
        core::Log::Warning(line);
        return false;
    }
    Enter(*found);
    return true;
}

bool Animator::Holds(const AnimatorTransitionDef& t) const {
    // "*" skips a transition into the current state, which would otherwise restart it every frame;
    // naming the same state in from and to does restart it.
    if (t.from == "*" ? t.to == _current : t.from != _current) return false;
    for (const auto& [flag, value] : t.when)
        if (Flag(flag) != value) return false;
    if (!t.trigger.empty() && !_triggers.contains(t.trigger)) return false;
    if (t.atEnd) {
        const AnimatorStateDef* state = FindState(_current);
        // CurrentComplete is false for looping entries, so atEnd never holds in a state whose
        // animation loops.
        if (!state || !_skeleton || !_skeleton->State().CurrentComplete(state->track)) return false;
    }
    return true;
}

bool Animator::Evaluate() {
    for (const AnimatorTransitionDef& t : _def.transitions) {
        if (!Holds(t)) continue;
        const AnimatorStateDef* target = FindState(t.to);
        if (!target) continue;
        // Used up only when the transition is taken, and before Enter, so a stateChanged handler
        // can set the same trigger again.
        if (!t.trigger.empty()) ResetTrigger(t.trigger);
        Enter(*target);
        return true;
    }
    return false;
}

void Animator::Enter(const AnimatorStateDef& state) {
    _current = state.name;
    if (_skeleton && !state.animation.empty()) {
        _skeleton->State().SetAnimation(state.track, state.animation, state.loop);
        // Shows the new animation's first pose now, without waiting for the skeleton's next
        // update.
        _skeleton->RefreshPose();
    }
    stateChanged.Raise(_current);
}

}  // namespace engine
