#include "game/screens/build_screens.h"

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/screens/game_screens.h"
#include "game/screens/panel_currency.h"
#include "game/screens/panel_daily_reward.h"
#include "game/screens/panel_not_enough_currency.h"
#include "game/screens/panel_shop.h"
#include "game/world/house.h"
#include "game/world/overlays/overlay_placement.h"

namespace game {
namespace {

engine::ObjectRef PartOf(engine::SceneObject& view, const char* path) {
    engine::SceneObject* o = view.Find(path);
    return o ? o->Handle() : engine::ObjectRef();
}

// A video pays a fixed amount: the coins prompt promises 500, energy fills up.
constexpr int kCoinsAdAmount = 500;
constexpr int kEnergyAdAmount = House::MaxEnergy;

PanelCurrency& Counter(House& house, engine::SceneObject& parent, const char* view, CurrencyType type, int adAmount) {
    engine::SceneObject& o = house.CreateView(view, parent.Handle());
    auto& counter = o.AddComponent<PanelCurrency>();
    counter.currencyType = type;
    counter.adAmount = adAmount;
    counter.buttonAddCurrency = FindViewPart<engine::UIButton>(o, "AddButton");
    counter.adButton = FindViewPart<engine::UIButton>(o, "AdButtonPanel/AdButton");
    counter.textCurrencyAmount = FindViewPart<engine::UIText>(o, "Amount");
    counter.currencyImage = PartOf(o, "Icon");
    counter.adButtonPanel = PartOf(o, "AdButtonPanel");
    return counter;
}

}  // namespace

void BuildGameScreens(House& house, engine::SceneObject& panelHouse) {
    PanelCurrency& coins = Counter(house, panelHouse, "PanelCurrencyCoins", CurrencyType::Coins, kCoinsAdAmount);
    PanelCurrency& energy = Counter(house, panelHouse, "PanelCurrencyEnergy", CurrencyType::Energy, kEnergyAdAmount);

    engine::SceneObject& shopButton = house.CreateView("ButtonShop", panelHouse.Handle());
    engine::SceneObject& dailyButton = house.CreateView("ButtonDailyReward", panelHouse.Handle());
    engine::SceneObject& dailyView = house.CreateView("PanelDailyReward", panelHouse.Handle());
    auto& daily = dailyView.AddComponent<PanelDailyReward>();
    daily.content = PartOf(dailyView, "Content");
    for (int i = 1; i <= 6; ++i) {
        const std::string gift = "Content/Card/Gift" + std::to_string(i);
        daily.giftButtons.push_back(FindViewPart<engine::UIButton>(dailyView, gift));
        daily.giftCheckMark.push_back(PartOf(dailyView, (gift + "/CheckMark").c_str()));
    }
    daily.buttonTapToCollect = FindViewPart<engine::UIButton>(dailyView, "Content/Card/TapToCollect");
    daily.buttonClose = FindViewPart<engine::UIButton>(dailyView, "Content/Card/CloseButton");
    if (auto* b = dailyButton.GetComponent<engine::UIButton>())
        b->onClick.Add([ref = engine::MakeRef(&daily)] {
            if (PanelDailyReward* d = ref.Get()) d->Show();
        });

    engine::SceneObject& shopView = house.CreateView("PanelShop", panelHouse.Handle());
    auto& shop = shopView.AddComponent<PanelShop>();
    shop.content = PartOf(shopView, "Content");
    shop.itemsContainer = PartOf(shopView, "Content/Items");
    shop.closeButton = FindViewPart<engine::UIButton>(shopView, "Content/CloseButton");
    shop.exclamationMark = PartOf(shopButton, "ExclamationMark");

    engine::SceneObject& prompt = house.CreateView("PanelNotEnoughCurrency", panelHouse.Handle());
    auto& notEnough = prompt.AddComponent<PanelNotEnoughCurrency>();
    notEnough.content = PartOf(prompt, "Content");
    notEnough.coinsContent = PartOf(prompt, "Content/CoinsContent");
    notEnough.energyContent = PartOf(prompt, "Content/EnergyContent");
    notEnough.getCoinsButton = FindViewPart<engine::UIButton>(prompt, "Content/CoinsContent/GetCoinsButton");
    notEnough.getEnergyButton = FindViewPart<engine::UIButton>(prompt, "Content/EnergyContent/GetEnergyButton");
    notEnough.closeButton = FindViewPart<engine::UIButton>(prompt, "Content/CloseButton");
    notEnough.panelCoins = engine::MakeRef(&coins);
    notEnough.panelEnergy = engine::MakeRef(&energy);

    engine::SceneObject& gotView = house.CreateView("PanelShopGotItems", panelHouse.Handle());
    auto& got = gotView.AddComponent<PanelShopGotItems>();
    got.content = PartOf(gotView, "Content");
    got.messageText = FindViewPart<engine::UIText>(gotView, "Content/Message");
    for (const char* icon : {"Content/Icon1", "Content/Icon2", "Content/Icon3"})
        got.icons.push_back(FindViewPart<engine::UIImage>(gotView, icon));
    got.closeButton = FindViewPart<engine::UIButton>(gotView, "Content/CloseButton");
    shop.panelShopGotItems = engine::MakeRef(&got);
    shop.panelNotEnoughCurrency = engine::MakeRef(&notEnough);
    if (auto* screens = dynamic_cast<GameScreens*>(house.services.screens)) screens->shop = engine::MakeRef(&shop);
    if (auto* b = shopButton.GetComponent<engine::UIButton>())
        b->onClick.Add([ref = engine::MakeRef(&shop), screens = house.services.screens] {
            if (PanelShop* s = ref.Get()) s->Show();
            if (screens) screens->SetShopTutorialFinished(true);
        });
}

}  // namespace game
