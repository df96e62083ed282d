/*
 * Runs the shop of the room the camera is in, and the window that lists what a video unlocked.
 * Opening the shop rebuilds its cards from the house's savable objects; a purchase or a finished
 * video unlocks items, aims the camera at one and starts the unlock animation. Whether an item is
 * locked is read from its own state each time, so the cards are only a picture of it and LoadItems
 * must run again to bring them up to date.
 */
#include "game/screens/panel_shop.h"

#include <algorithm>
#include <string>

#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/screens/panel_not_enough_currency.h"
#include "game/screens/panel_shop_item.h"
#include "game/screens/pop_in.h"
#include "game/screens/sound_type.h"
#include "game/screens/unlock_item_animation.h"
#include "game/services/ad_policy.h"
#include "game/services/analytics_manager.h"
#include "game/services/sound_player.h"
#include "game/world/game_camera.h"
#include "game/world/house.h"
#include "game/world/savable_object.h"

namespace game {
namespace {

constexpr float kCardPitch = 330;        // canvas pixels between the cards' middles
constexpr float kGotItemsSpacing = 230;  // between the icons of what was won

// Stays silent when the scene has no house or the house has no sound service.
void Play(const engine::Behaviour& b, SoundType sound) {
    if (House* house = b.GetScene().Services().Get<House>().Get(); house && house->services.sounds)
        house->services.sounds->PlaySound(sound);
}

}  // namespace

void PanelShopGotItems::Awake() {
    if (engine::UIButton* b = closeButton.Get())
        _closeToken = b->onClick.Add([this] {
            Close();
            Play(*this, SoundType::GenericMenuButton1);
        });
    Object().SetActive(false);
}

void PanelShopGotItems::OnDestroy() {
    // The handler captures this, so it is removed before the window goes away.
    if (engine::UIButton* b = closeButton.Get()) b->onClick.Remove(_closeToken);
}

bool PanelShopGotItems::IsShown() const { return Object().ActiveSelf(); }

// The message counts every item, while the pictures stop at the number of icon slots: 5 items with
// 3 slots say "Unlocked 5 items" above 3 pictures.
void PanelShopGotItems::Show(const std::vector<SavableObject*>& unlockedItems) {
    if (engine::UIText* text = messageText.Get())
        text->text = unlockedItems.size() > 1 ? "Unlocked " + std::to_string(unlockedItems.size()) + " items"
                                              : std::string("Unlocked 1 item");
    const std::size_t shown = std::min(unlockedItems.size(), icons.size());
    for (std::size_t i = 0; i < icons.size(); ++i)
        if (engine::UIImage* icon = icons[i].Get()) {
            icon->Object().SetActive(i < shown);
            // Unused slots stop here, so unlockedItems is never read past its end and the unsigned
            // shown - 1 below is never worked out for 0.
            if (i >= shown) continue;
            icon->image = engine::ImageKey(unlockedItems[i]->Icon);
            // What was won stands in the middle of the card, however few.
            if (auto* rect = icon->Object().GetComponent<engine::RectTransform>())
                rect->anchoredPosition.x =
                    kGotItemsSpacing * (static_cast<float>(i) - static_cast<float>(shown - 1) / 2.0f);
        }
    Object().SetActive(true);
    if (engine::SceneObject* c = content.Get()) PopIn(GetEngine().Tweens(), *c);
    Play(*this, SoundType::WindowPopsInOut);
}

void PanelShopGotItems::Close() { Object().SetActive(false); }

void PanelShop::Awake() {
    GetScene().Services().Set<PanelShop>(engine::MakeRef(this));
    if (engine::UIButton* b = closeButton.Get())
        _closeToken = b->onClick.Add([this] {
            Hide();
            PlayButtonSound();
        });
    Object().SetActive(false);
}

void PanelShop::OnDestroy() {
    GetScene().Services().Clear<PanelShop>(this);
    if (engine::UIButton* b = closeButton.Get()) b->onClick.Remove(_closeToken);
}

House* PanelShop::GetHouse() const { return GetScene().Services().Get<House>().Get(); }

void PanelShop::PlayButtonSound() const { Play(*this, SoundType::GenericMenuButton1); }

// The cards are rebuilt at each opening, because the camera may have moved to another room or
// items may have been unlocked since.
void PanelShop::Show() {
    Object().SetActive(true);
    if (engine::SceneObject* c = content.Get()) PopIn(GetEngine().Tweens(), *c);
    LoadItems();
    IsShown = true;
    if (AnalyticsManager* analytics = AnalyticsManager::Instance(GetScene()))
        analytics->LogMenuOpened(MenuNames::shop_menu);
    Play(*this, SoundType::WindowPopsInOut);
}

void PanelShop::Hide() {
    Object().SetActive(false);
    IsShown = false;
    // The window of won items closes along with the shop.
    if (PanelShopGotItems* got = panelShopGotItems.Get()) got->Close();
}

// Collects items that are sold in the shop, still locked and of the current room's rarity, in the
// house's order, stopping at limit. The result is empty while there is no house, camera or current
// room.
std::vector<SavableObject*> PanelShop::LockedItemsOfRoom(std::size_t limit) const {
    std::vector<SavableObject*> locked;
    const House* house = GetHouse();
    const GameCamera* camera = GetScene().Services().Get<GameCamera>().Get();
    if (!house || !camera || !camera->CurrentRoomData) return locked;
    for (const auto& ref : house->savableObjects) {
        SavableObject* item = ref.Get();
        if (locked.size() >= limit) break;
        if (item && item->SoldInTheShop && !item->state.Unlocked && item->room == camera->CurrentRoomData->roomRarity)
            locked.push_back(item);
    }
    return locked;
}

// Throws away the old cards and builds new ones: the free items card first, then one for each shop
// item of the room, bought ones included. Without a house or a current room the list stays empty.
void PanelShop::LoadItems() {
    for (auto it = _cards.rbegin(); it != _cards.rend(); ++it)
        if (PanelShopItem* card = it->Get()) GetScene().Destroy(card->Object());
    _cards.clear();
    House* house = GetHouse();
    const GameCamera* camera = GetScene().Services().Get<GameCamera>().Get();
    if (!house || !camera || !camera->CurrentRoomData) return;
    auto addCard = [&](SavableObject* item) {
        engine::SceneObject& view = house->CreateView("PanelShopItem", itemsContainer);
        // Named for what it offers, so a script can press a card by its path.
        view.SetName(item ? item->UniqueId : std::string("FreeItems"));
        // The new card is not in _cards yet, so the size is its index: the first is moved by 0,
        // the second by 330, the third by 660.
        if (auto* rect = view.GetComponent<engine::RectTransform>())
            rect->anchoredPosition.y += kCardPitch * static_cast<float>(_cards.size());
        auto& card = view.AddComponent<PanelShopItem>();
        card.Setup(*this, item);
        _cards.push_back(engine::MakeRef(&card));
        return &card;
    };
    // A null item marks the free items card. It is made before the locked items are counted, so it
    // takes the first place and is switched on or off afterwards.
    PanelShopItem* freeCard = addCard(nullptr);
    int locked = 0;
    for (const auto& ref : house->savableObjects) {
        SavableObject* item = ref.Get();
        if (!item || !item->SoldInTheShop || item->room != camera->CurrentRoomData->roomRarity) continue;
        addCard(item);
        if (!item->state.Unlocked) ++locked;
    }
    // The free card and the exclamation mark show only while something in the room is still
    // locked.
    freeCard->Object().SetActive(locked > 0);
    if (engine::SceneObject* mark = exclamationMark.Get()) mark->SetActive(locked > 0);
}

void PanelShop::UpdateExclamationMark() {
    // One locked item is enough to answer, so the search stops at the first.
    if (engine::SceneObject* mark = exclamationMark.Get()) mark->SetActive(!LockedItemsOfRoom(1).empty());
}

void PanelShop::AimCameraAt(const SavableObject& item) const {
    if (GameCamera* camera = GetScene().Services().Get<GameCamera>().Get())
        camera->SetTargetPos(item.Object().WorldPosition());
}

// The price is checked before anything changes, so a refused purchase only shows the coin prompt
// and leaves the shop open. Coins equal to the price are enough.
void PanelShop::Buy(SavableObject& item) {
    House* house = GetHouse();
    if (!house) return;
    if (house->wallet.Coins < item.ShopPrice) {
        if (PanelNotEnoughCurrency* prompt = panelNotEnoughCurrency.Get()) prompt->Show(CurrencyType::Coins);
        return;
    }
    house->RemoveCurrency(CurrencyType::Coins, item.ShopPrice, item.Object().Name());
    item.Unlock();
    // The cards are not rebuilt here; only the bought item's buy panel is hidden, and the next
    // Show reloads the rest.
    for (const auto& ref : _cards)
        if (PanelShopItem* card = ref.Get(); card && card->Item() == &item)
            if (engine::SceneObject* buy = card->buyItemPanel.Get()) buy->SetActive(false);
    AimCameraAt(item);
    // The animation plays on the item in the house, so the camera is aimed at it and the shop is
    // hidden.
    item.Object().AddComponent<UnlockItemItemAnimation>();
    Hide();
    Play(*this, SoundType::ItemPurchasedInTheShop);
}

void PanelShop::GetFreeItems() {
    House* house = GetHouse();
    if (!house || !house->services.ads) return;
    // The offer names what can really be given: with 2 items locked it says "Get 2 Items", and
    // kMaxFreeItems is the upper limit.
    const std::size_t count = LockedItemsOfRoom(kMaxFreeItems).size();
    const std::string text = count < 2 ? std::string("Watch a Video To\nGet 1 Item")
                                       : "Watch a Video To\nGet " + std::to_string(count) + " Items";
    house->services.ads->ShowRewardedVideo(
        AdSource::Show3RandomItems,
        [this, alive = Lifetime()] {
            if (alive.Alive()) GiveFreeItems();
        },
        text, false);
}

// The items are picked anew when the video ends, because the room or its locked items may differ
// from when the offer was made.
void PanelShop::GiveFreeItems() {
    const std::vector<SavableObject*> items = LockedItemsOfRoom(kMaxFreeItems);
    for (SavableObject* item : items) item->Unlock();
    // This follows the unlocking so that the new cards, the free card and the exclamation mark
    // reflect it.
    LoadItems();
    if (PanelShopGotItems* got = panelShopGotItems.Get()) got->Show(items);
    // front() below needs at least one item.
    if (items.empty()) return;
    // The camera can aim at one place only, so it takes the first item, while the animation is
    // added to all of them.
    AimCameraAt(*items.front());
    for (SavableObject* item : items) item->Object().AddComponent<UnlockItemItemAnimation>();
}

}  // namespace game
