#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object_ref.h"
#include "game/services/house_screens.h"

namespace engine {
class UIButton;
class UIText;
}  // namespace engine

namespace game {

class House;

// A counter of coins or energy: the balance, the icons that fly into it when some is earned, and
// the add button that slides out a video button paying `adAmount`.
class PanelCurrency : public engine::Behaviour {
public:
    // Every counter that exists, in creation order.
    static const std::vector<PanelCurrency*>& Instances();

    CurrencyType currencyType = CurrencyType::Coins;
    engine::Ref<engine::UIButton> buttonAddCurrency, adButton;
    engine::Ref<engine::UIText> textCurrencyAmount;
    engine::ObjectRef currencyImage, adButtonPanel;
    std::int32_t adAmount = 500;

    int ExecutionOrder() const override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void UpdateUI();
    void UpdateUIDelayed(float delay);
    static void UpdateAllPanels(float delay);
    static void PlayAnimations(CurrencyType type, int amount, core::Vec3 worldPos);
    void PlayAnimation(CurrencyType type, int count, core::Vec3 spawnWorldPos);

    void OnAddCurrencyPressed();
    void OnAdButtonPressed();
    void OnAdFinished();

    bool IsShown() const;
    bool AdButtonShown() const { return _adButtonShow; }
    // The balance the counter shows now (it lags the wallet while icons fly).
    int ShownAmount() const { return _shownAmount; }
    int FlyingIcons() const;

private:
    House* GetHouse() const;
    void Punch();
    void DestroyFlyingIcons();
    void Connect(engine::Ref<engine::UIButton>& button, std::function<void()> press);

    std::vector<engine::ObjectRef> _animatedObjects;
    core::Vec3 _defaultCurrencyScale{1, 1, 1};
    bool _adButtonShow = false;
    float _adPanelDelay = 0;
    int _shownAmount = 0;
    std::vector<std::pair<engine::Ref<engine::UIButton>, std::uint64_t>> _connections;
};

}  // namespace game
