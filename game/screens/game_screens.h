#pragma once
#include "game/services/house_screens.h"

namespace game {

// The screens the house talks to, reached through the real ones where they exist: the counters
// for now; the flags and the rest stay the simple keeper's until their screens arrive.
class GameScreens : public SimpleHouseScreens {
public:
    void RefreshCurrencyDisplays(float delaySeconds) override;
    void FlyCurrencyIcons(CurrencyType type, core::Vec3 from, int count) override;
};

}  // namespace game
