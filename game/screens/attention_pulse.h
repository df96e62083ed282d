#pragma once
#include <string>

#include "core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object_ref.h"

namespace engine {
class Animator;
}

namespace game {

// What an animator's state looks like on a screen button: in `pulsingState` the button gives a
// gentle jelly bounce now and then (a squash and stretch of its scale, then a rest) and shows its
// `badge`; in any other state it stands still at its own scale, without the badge.
class AttentionPulse : public engine::Behaviour {
public:
    static constexpr float kBounceSeconds = 0.6f;
    static constexpr float kRestSeconds = 0.8f;
    static constexpr float kGrowth = 0.12f;   // of the scale, at the bounce's height
    static constexpr float kWobble = 0.035f;  // the squash: width and height move apart by this much

    engine::Ref<engine::Animator> animator;
    std::string pulsingState = "Available";
    engine::ObjectRef badge;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    bool Pulsing() const { return _pulsing; }

private:
    void Apply(float seconds);

    core::Vec3 _restScale{1, 1, 1};
    bool _pulsing = false;
    float _phase = 0;
};

}  // namespace game
