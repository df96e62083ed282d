#pragma once
#include "engine/scene/object_ref.h"
#include "game/services/house_screens.h"

namespace game {

class PanelShop;

// The screens the house talks to, reached through the real ones where they exist (the counters,
// the shop); the flags and the rest stay the simple keeper's until their screens arrive.
class GameScreens : public SimpleHouseScreens {
public:
    void RefreshCurrencyDisplays(float delaySeconds) override;
    void FlyCurrencyIcons(CurrencyType type, core::Vec3 from, int count) override;
    void ShowShopAttentionMark() override;
    void RefreshShopAttentionMark() override;

    // Set when the scene's screens are built.
    engine::Ref<PanelShop> shop;
};

}  // namespace game
