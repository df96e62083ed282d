#include "game/screens/game_screens.h"

#include "engine/scene/scene_object.h"
#include "game/screens/panel_currency.h"
#include "game/screens/panel_shop.h"

namespace game {

void GameScreens::RefreshCurrencyDisplays(float delaySeconds) {
    SimpleHouseScreens::RefreshCurrencyDisplays(delaySeconds);
    PanelCurrency::UpdateAllPanels(delaySeconds);
}

void GameScreens::FlyCurrencyIcons(CurrencyType type, core::Vec3 from, int count) {
    SimpleHouseScreens::FlyCurrencyIcons(type, from, count);
    PanelCurrency::PlayAnimations(type, count, from);
}

void GameScreens::ShowShopAttentionMark() {
    SimpleHouseScreens::ShowShopAttentionMark();
    if (PanelShop* s = shop.Get())
        if (engine::SceneObject* mark = s->exclamationMark.Get()) mark->SetActive(true);
}

void GameScreens::RefreshShopAttentionMark() {
    SimpleHouseScreens::RefreshShopAttentionMark();
    if (PanelShop* s = shop.Get()) s->UpdateExclamationMark();
}

}  // namespace game
