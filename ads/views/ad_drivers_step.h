#pragma once
#include "engine/scene/behaviour.h"

namespace ads {

class AdSystem;
class IronSourceUtilBehaviour;

// Runs the ad module's load drivers once a frame among the scene's components, and tells the
// mediation SDK when the app is paused (here: loses focus) or resumed.
class AdDriversStep : public engine::Behaviour {
public:
    AdDriversStep(AdSystem& system, IronSourceUtilBehaviour& pause) : _system(system), _pause(pause) {}
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    AdSystem& _system;
    IronSourceUtilBehaviour& _pause;
};

}  // namespace ads
