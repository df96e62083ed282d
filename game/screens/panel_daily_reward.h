#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ticks.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object_ref.h"
#include "game/screens/sound_type.h"
#include "game/world/world_types.h"

namespace engine {
class Animator;
class UIButton;
}  // namespace engine

namespace game {

class House;

// The daily reward: six gifts, one per 24 hours after the previous one, from coins and energy to
// new formulas and a grown animal.
class PanelDailyReward : public engine::Behaviour {
public:
    engine::ObjectRef content;
    std::vector<engine::Ref<engine::UIButton>> giftButtons;
    std::vector<engine::ObjectRef> giftCheckMark;
    // States "Available" (the gift to take now) and "NotAvailable", one per gift.
    std::vector<engine::Ref<engine::Animator>> giftAnimators;
    engine::Ref<engine::UIButton> buttonTapToCollect, buttonClose;

    void Awake() override;
    void OnDestroy() override;

    void Show();
    void Close();
    bool IsShown() const;
    bool IsRewardAvailable() const;
    void CollectNextReward();
    void UpdateButtons();
    // "Available" or "NotAvailable": what gift i's animation plays.
    const std::string& GiftState(int i) const;
    double SecondsLeft() const;

private:
    House* GetHouse() const;
    std::optional<core::Ticks> LastRewardTime() const;
    void Give(House& house, int index);
    void GiveGrownAnimal(House& house, FormulaRarity rarity);
    void GiveFormulaToGrow(House& house, FormulaRarity rarity);
    void PlaySound(SoundType sound) const;
    void Connect(engine::Ref<engine::UIButton>& button, std::function<void()> press);

    std::vector<std::string> _giftStates;
    std::uint64_t _autoClose = 0;
    mutable std::string _warnedAbout;
    std::vector<std::pair<engine::Ref<engine::UIButton>, std::uint64_t>> _connections;
};

}  // namespace game
