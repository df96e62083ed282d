/*
 * Declares the panel behind the rewarded-video offer; it derives from Behaviour directly, so it
 * keeps its own list of button handlers to undo.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object_ref.h"
#include "game/services/house_screens.h"

namespace engine {
class UIButton;
}

namespace game {

class PanelCurrency;

// Says that a purchase needs more coins or energy, and offers the counter's video to get them.
class PanelNotEnoughCurrency : public engine::Behaviour {
public:
    engine::ObjectRef content, coinsContent, energyContent;
    engine::Ref<engine::UIButton> getCoinsButton, getEnergyButton, closeButton;
    // Each counter supplies the adAmount granted for its currency; an unset one falls back to a
    // fixed amount.
    engine::Ref<PanelCurrency> panelCoins, panelEnergy;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Show(CurrencyType currencyType);
    void Close();
    bool IsShown() const;
    // Still gives the last type shown after the panel closes.
    CurrencyType ShownType() const { return _currencyType; }

private:
    void OnGetPressed(CurrencyType type);
    void Connect(engine::Ref<engine::UIButton>& button, std::function<void()> press);

    CurrencyType _currencyType = CurrencyType::Coins;
    std::vector<std::pair<engine::Ref<engine::UIButton>, std::uint64_t>> _connections;
};

}  // namespace game
