/*
 * Fills one shop card from an item, or from none for the video offer, and turns a press on it into
 * a call on the shop. Awake finds the view's parts and connects the buttons, Setup then picks
 * which panel is active, and Press reads that choice back from the panels rather than from the
 * item. The shop is kept as a plain pointer, so it must outlive the card's presses.
 */
#include "game/screens/panel_shop_item.h"

#include <string>

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/screens/panel_shop.h"
#include "game/world/overlays/overlay_placement.h"
#include "game/world/savable_object.h"

namespace game {

void PanelShopItem::Awake() {
    engine::SceneObject& view = Object();
    auto part = [&](const char* path) {
        engine::SceneObject* o = view.Find(path);
        return o ? o->Handle() : engine::ObjectRef();
    };
    // References that are already set are kept; the paths fill only the empty ones.
    if (!imageIcon) imageIcon = FindViewPart<engine::UIImage>(view, "Icon");
    if (!buyItemPanel) buyItemPanel = part("BuyItemPanel");
    if (!getItemPanel) getItemPanel = part("GetItemPanel");
    if (!imageNewItem) imageNewItem = part("NewItem");
    if (!priceText) priceText = FindViewPart<engine::UIText>(view, "BuyItemPanel/Price");
    if (!getButtonText) getButtonText = FindViewPart<engine::UIText>(view, "GetItemPanel/Text");
    if (buttons.empty())
        if (auto* b = view.GetComponent<engine::UIButton>()) buttons.push_back(engine::MakeRef(b));
    // The handlers capture this, so their tokens are kept for OnDestroy; a button that outlives
    // the card must not call into it.
    for (auto& button : buttons)
        if (engine::UIButton* b = button.Get()) _connections.emplace_back(button, b->onClick.Add([this] { Press(); }));
}

void PanelShopItem::OnDestroy() {
    for (auto& [button, token] : _connections)
        if (engine::UIButton* b = button.Get()) b->onClick.Remove(token);
}

void PanelShopItem::Setup(PanelShop& shop, SavableObject* item) {
    _panelShop = &shop;
    _item = item ? engine::MakeRef(item) : engine::Ref<SavableObject>();
    _isFreeItems = item == nullptr;
    engine::SceneObject* buy = buyItemPanel.Get();
    engine::SceneObject* get = getItemPanel.Get();
    if (item) {
        const SavableObject* needed = item->DependentObject.Get();
        // While the item it depends on is locked, this one can't be bought: with both panels off,
        // Press falls through to aiming the camera.
        if (needed && !needed->state.Unlocked) {
            if (buy) buy->SetActive(false);
            if (get) get->SetActive(false);
            if (engine::UIImage* icon = imageIcon.Get()) icon->color = {0, 0, 0, 0.7f};
        } else {
            // An unlocked item has no active panel either, so its press also aims the camera.
            if (buy) buy->SetActive(!item->state.Unlocked);
            if (get) get->SetActive(false);
        }
        if (engine::UIImage* icon = imageIcon.Get()) icon->image = engine::ImageKey(item->Icon);
        if (engine::UIText* price = priceText.Get()) price->text = std::to_string(item->ShopPrice);
    } else {
        if (buy) buy->SetActive(false);
        if (get) get->SetActive(true);
        // The limit caps the count at 3: five locked items offer 3, two offer 2, and one takes the
        // singular text.
        const std::size_t count = shop.LockedItemsOfRoom(PanelShop::kMaxFreeItems).size();
        if (engine::UIText* text = getButtonText.Get())
            text->text = count > 1 ? "Get " + std::to_string(count) + " RANDOM\nitems for FREE"
                                   : std::string("Get 1 RANDOM\nitem for FREE");
    }
    if (engine::SceneObject* mark = imageNewItem.Get()) mark->SetActive(false);
}

void PanelShopItem::Press() {
    // A press before Setup does nothing, not even the sound.
    if (!_panelShop) return;
    engine::SceneObject* get = getItemPanel.Get();
    engine::SceneObject* buy = buyItemPanel.Get();
    if (get && get->ActiveSelf())
        _panelShop->GetFreeItems();
    else if (buy && buy->ActiveSelf()) {
        if (SavableObject* item = _item.Get()) _panelShop->Buy(*item);
    } else if (const SavableObject* item = _item.Get())
        _panelShop->AimCameraAt(*item);
    _panelShop->PlayButtonSound();
}

}  // namespace game
