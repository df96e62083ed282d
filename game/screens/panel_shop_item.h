#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object_ref.h"

namespace engine {
class UIButton;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class PanelShop;
class SavableObject;

// One card of the shop: an item for coins, or the offer of up to three items for a video.
class PanelShopItem : public engine::Behaviour {
public:
    engine::Ref<engine::UIImage> imageIcon;
    engine::ObjectRef buyItemPanel, getItemPanel, imageNewItem;
    std::vector<engine::Ref<engine::UIButton>> buttons;
    engine::Ref<engine::UIText> getButtonText, priceText;

    void Awake() override;
    void OnDestroy() override;

    // `item` none makes the free-items card.
    void Setup(PanelShop& shop, SavableObject* item);
    SavableObject* Item() const { return _item.Get(); }
    bool IsFreeItemsCard() const { return _isFreeItems; }
    void Press();

private:
    engine::Ref<SavableObject> _item;
    PanelShop* _panelShop = nullptr;
    bool _isFreeItems = false;
    std::vector<std::pair<engine::Ref<engine::UIButton>, std::uint64_t>> _connections;
};

}  // namespace game
