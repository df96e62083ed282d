#include "game/screens/game_screens.h"

#include "game/screens/panel_currency.h"

namespace game {

void GameScreens::RefreshCurrencyDisplays(float delaySeconds) {
    SimpleHouseScreens::RefreshCurrencyDisplays(delaySeconds);
    PanelCurrency::UpdateAllPanels(delaySeconds);
}

void GameScreens::FlyCurrencyIcons(CurrencyType type, core::Vec3 from, int count) {
    SimpleHouseScreens::FlyCurrencyIcons(type, from, count);
    PanelCurrency::PlayAnimations(type, count, from);
}

}  // namespace game
