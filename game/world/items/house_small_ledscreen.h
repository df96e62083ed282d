#pragma once
#include "game/world/items/frame_cycle.h"
#include "game/world/savable_object.h"

namespace game {

// A small LED screen that runs through its pictures whenever it is in view.
class HouseSmallLedscreen : public SavableObject {
public:
    FrameCycle frames;
    float frameChangeInterval = 1;

    void OnEnable() override;
    void Update() override;
};

}  // namespace game
