#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object_ref.h"

namespace engine {
class UIButton;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class House;
class PanelNotEnoughCurrency;
class PanelShopItem;
class SavableObject;

// Shows what was unlocked for a video.
class PanelShopGotItems : public engine::Behaviour {
public:
    engine::ObjectRef content;
    engine::Ref<engine::UIText> messageText;
    std::vector<engine::Ref<engine::UIImage>> icons;
    engine::Ref<engine::UIButton> closeButton;

    void Awake() override;
    void OnDestroy() override;
    void Show(const std::vector<SavableObject*>& unlockedItems);
    void Close();
    bool IsShown() const;

private:
    std::uint64_t _closeToken = 0;
};

// The shop: the current room's decorations for coins, and up to three of them for a video.
class PanelShop : public engine::Behaviour {
public:
    static constexpr int kMaxFreeItems = 3;

    engine::ObjectRef content, itemsContainer, exclamationMark;
    engine::Ref<engine::UIButton> closeButton;
    engine::Ref<PanelNotEnoughCurrency> panelNotEnoughCurrency;
    engine::Ref<PanelShopGotItems> panelShopGotItems;
    bool IsShown = false;

    void Awake() override;
    void OnDestroy() override;

    void Show();
    void Hide();
    void LoadItems();
    void UpdateExclamationMark();
    const std::vector<engine::Ref<PanelShopItem>>& Cards() const { return _cards; }

    // The current room's shop items that are not unlocked, in item order, at most `limit`.
    std::vector<SavableObject*> LockedItemsOfRoom(std::size_t limit = SIZE_MAX) const;
    void Buy(SavableObject& item);
    void GetFreeItems();
    void AimCameraAt(const SavableObject& item) const;
    void PlayButtonSound() const;

private:
    House* GetHouse() const;
    void GiveFreeItems();

    std::vector<engine::Ref<PanelShopItem>> _cards;
    std::uint64_t _closeToken = 0;
};

}  // namespace game
