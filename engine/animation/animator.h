#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/event.h"
#include "engine/scene/behaviour.h"

namespace engine {

class SkeletonAnimation;

struct AnimatorStateDef {
    std::string name;
    std::string animation;  // played on entering; empty plays nothing
    bool loop = true;
    int track = 0;
};

// Taken when every condition holds: each bool flag has its value, the trigger (if any) is set,
// and with atEnd the state's non-looping animation has finished.
struct AnimatorTransitionDef {
    std::string from;  // "*": from any other state
    std::string to;
    std::vector<std::pair<std::string, bool>> when;
    std::string trigger;
    bool atEnd = false;
};

struct AnimatorDef {
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransitionDef> transitions;  // tried in order; the first that holds is taken
    std::string initial;                             // empty: the first state
};

// Named states chosen by flags and triggers. Each frame at most one transition is taken; entering a
// state plays its animation on the SkeletonAnimation it drives (by default the one on its object)
// and raises stateChanged, so code without a skeleton can follow along. A trigger stays set until a
// transition uses it or it is reset. Flags never set read false.
class Animator : public Behaviour {
public:
    explicit Animator(AnimatorDef def) : _def(std::move(def)) {}

    void Start() override;
    void Update() override;

    void SetBool(std::string_view flag, bool value);
    bool Flag(std::string_view flag) const;
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    const std::string& CurrentState() const { return _current; }
    // Enters a state at once, whatever the transitions say; unknown names change nothing.
    bool Play(std::string_view state);
    // Takes the first transition that holds now, if any; Update calls it once a frame.
    bool Evaluate();

    void Drive(SkeletonAnimation* skeleton) { _skeleton = skeleton; }

    core::Event<const std::string&> stateChanged;

private:
    const AnimatorStateDef* FindState(std::string_view name) const;
    bool Holds(const AnimatorTransitionDef& transition) const;
    void Enter(const AnimatorStateDef& state);

    AnimatorDef _def;
    std::string _current;
    std::map<std::string, bool, std::less<>> _flags;
    std::set<std::string, std::less<>> _triggers;
    SkeletonAnimation* _skeleton = nullptr;
};

}  // namespace engine
