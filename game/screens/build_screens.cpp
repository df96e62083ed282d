/*
 * Builds the interface of the house screen: it creates the views, adds a component to each panel,
 * fills the references by path and links the panels to one another. The order of the steps serves
 * two ends, since a panel must exist before another can refer to it, and a view created later lies
 * over the earlier ones. The two counters therefore come first, and PanelHouse, which gathers
 * references to nearly everything, comes near the end. If the house's screens service is a
 * GameScreens, the finished panels are registered there too, which is how later requests to show a
 * screen reach them.
 */
#include "game/screens/build_screens.h"

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/screens/attention_pulse.h"
#include "game/screens/build_pet_book.h"
#include "game/screens/game_screens.h"
#include "game/screens/panel_area.h"
#include "game/screens/panel_currency.h"
#include "game/screens/panel_daily_reward.h"
#include "game/screens/panel_house.h"
#include "game/screens/panel_main_menu.h"
#include "game/screens/panel_message_box.h"
#include "game/screens/panel_not_enough_currency.h"
#include "game/screens/panel_pet_book.h"
#include "game/screens/panel_rate_us.h"
#include "game/screens/panel_shop.h"
#include "game/screens/panel_tutorial.h"
#include "game/world/house.h"
#include "game/world/overlays/overlay_placement.h"
#include "game/world/overlays/panel_food.h"

namespace game {
namespace {

// Gives a handle rather than a pointer, and an empty one when the path is missing, so a view
// without an optional part can still be built.
engine::ObjectRef PartOf(engine::SceneObject& view, const char* path) {
    engine::SceneObject* o = view.Find(path);
    return o ? o->Handle() : engine::ObjectRef();
}

// A video pays a fixed amount: the coins prompt promises 500, energy fills up.
constexpr int kCoinsAdAmount = 500;
// Taken from the house's own limit, so the energy an ad pays follows that limit when it changes.
constexpr int kEnergyAdAmount = House::MaxEnergy;
// Over the laboratory's screens (100), under the fade (1000) and the rewarded-video prompt.
constexpr int kDialogCanvasOrder = 200;

// Serves both currencies because their views use the same child paths. Only the view name, the
// type and the ad amount differ, so a renamed child has to be renamed in both views.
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

// Nothing here looks for an earlier build, so call it once for each house screen.
void BuildGameScreens(House& house, engine::SceneObject& panelHouse) {
    PanelCurrency& coins = Counter(house, panelHouse, "PanelCurrencyCoins", CurrencyType::Coins, kCoinsAdAmount);
    PanelCurrency& energy = Counter(house, panelHouse, "PanelCurrencyEnergy", CurrencyType::Energy, kEnergyAdAmount);

    engine::SceneObject& shopButton = house.CreateView("ButtonShop", panelHouse.Handle());
    engine::SceneObject& dailyButton = house.CreateView("ButtonDailyReward", panelHouse.Handle());
    // May be null when the view has no Animator. The pulse is then left out, and the house
    // screen's animator reference further down stays empty.
    auto* dailyAnimator = dailyButton.GetComponent<engine::Animator>();
    if (dailyAnimator) {
        auto& pulse = dailyButton.AddComponent<AttentionPulse>();
        pulse.animator = engine::MakeRef(dailyAnimator);
        pulse.badge = PartOf(dailyButton, "Badge");
    }
    std::vector<engine::SceneObject*> buttons;
    // The order of these names matters: the code below picks the objects by position, from
    // buttons[0] for ButtonGrow to buttons[7] for PetBookTutorialArrow. A name inserted before the
    // end shifts every later index, so add new ones last.
    for (const char* name : {"ButtonGrow", "ButtonRoom", "ButtonPetBook", "ButtonRateUs", "ButtonMoreGames",
                             "GrowAnimalTutorialArrow", "ShopTutorialArrow", "PetBookTutorialArrow"})
        buttons.push_back(&house.CreateView(name, panelHouse.Handle()));
    // An object without a UIButton gives an empty ref, so a view that lacks one does not stop the
    // build.
    auto button = [](engine::SceneObject* o) {
        auto* b = o->GetComponent<engine::UIButton>();
        return b ? engine::MakeRef(b) : engine::Ref<engine::UIButton>();
    };

    // The food panel and the settings gear lie over the buttons, the food hint over them, the dialogs
    // over all of them.
    for (const char* over : {"PanelFood", "ButtonSettings"})
        if (engine::SceneObject* o = panelHouse.Find(over)) o->SetAsLastSibling();
    engine::SceneObject& foodHint = house.CreateView("PanelFoodTutorial", panelHouse.Handle());
    auto& foodTutorial = foodHint.AddComponent<PanelTutorial>();
    foodTutorial.staticContent = PartOf(foodHint, "StaticContent");
    foodTutorial.animatedContent = PartOf(foodHint, "AnimatedContent");
    foodTutorial.closeButton = FindViewPart<engine::UIButton>(foodHint, "AnimatedContent/OkButton");
    // The hint is built hidden. GameScreens::ShowFoodTutorial asks the house screen for it when it
    // is needed.
    foodHint.SetActive(false);

    engine::SceneObject& dailyView = house.CreateView("PanelDailyReward", panelHouse.Handle());
    auto& daily = dailyView.AddComponent<PanelDailyReward>();
    daily.content = PartOf(dailyView, "Content");
    // View names count from 1 and the lists from 0: with i = 3 the path is "Content/Card/Gift3"
    // and its button lands in giftButtons[2]. The upper bound has to agree with
    // DailyRewardCalendar::kCalendarGifts, which is also 6.
    for (int i = 1; i <= 6; ++i) {
        const std::string gift = "Content/Card/Gift" + std::to_string(i);
        // Buttons and check marks get an entry even when the part is not found, so index i - 1
        // means the same gift in both lists.
        daily.giftButtons.push_back(FindViewPart<engine::UIButton>(dailyView, gift));
        daily.giftCheckMark.push_back(PartOf(dailyView, (gift + "/CheckMark").c_str()));
        if (engine::SceneObject* g = dailyView.Find(gift))
            if (auto* animator = g->GetComponent<engine::Animator>()) {
                // Added only for a gift that has an Animator, so this list matches the button
                // indices as long as all six gift views carry one.
                daily.giftAnimators.push_back(engine::MakeRef(animator));
                // The pulse drives the same animator that the reward panel holds. Unlike the daily
                // button's pulse, it gets no badge.
                g->AddComponent<AttentionPulse>().animator = engine::MakeRef(animator);
            }
    }
    daily.buttonTapToCollect = FindViewPart<engine::UIButton>(dailyView, "Content/Card/TapToCollect");
    daily.buttonClose = FindViewPart<engine::UIButton>(dailyView, "Content/Card/CloseButton");
    engine::SceneObject& shopView = house.CreateView("PanelShop", panelHouse.Handle());
    auto& shop = shopView.AddComponent<PanelShop>();
    shop.content = PartOf(shopView, "Content");
    shop.itemsContainer = PartOf(shopView, "Content/Items");
    shop.closeButton = FindViewPart<engine::UIButton>(shopView, "Content/CloseButton");
    // The mark is a child of the shop button, not of the shop's view, so it can show while the
    // shop itself is closed.
    shop.exclamationMark = PartOf(shopButton, "ExclamationMark");

    // Created after the shop so that it lies over it, since the shop can open this prompt.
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
    // The shop is built before these two dialogs so that it lies beneath them, which is why its
    // links to them can be set only now.
    shop.panelShopGotItems = engine::MakeRef(&got);
    shop.panelNotEnoughCurrency = engine::MakeRef(&notEnough);
    // The cast gives null when there is no screens service or it is of another type. The shop is
    // then not registered, and the build goes on.
    if (auto* screens = dynamic_cast<GameScreens*>(house.services.screens)) screens->shop = engine::MakeRef(&shop);

    engine::SceneObject& areaView = house.CreateView("PanelArea", panelHouse.Handle());
    auto& area = areaView.AddComponent<PanelArea>();
    area.content = PartOf(areaView, "Content");
    area.daycareButton = FindViewPart<engine::UIButton>(areaView, "Content/DaycareButton");
    area.homeButton = FindViewPart<engine::UIButton>(areaView, "Content/HomeButton");
    area.discoButton = FindViewPart<engine::UIButton>(areaView, "Content/DiscoButton");
    area.closeButton = FindViewPart<engine::UIButton>(areaView, "Content/CloseButton");
    // The two grow offers sit beside "Content", not inside it, so the pop-in of the chooser's
    // content leaves them alone.
    area.panelGrowRare = PartOf(areaView, "PanelGrowRare");
    area.panelGrowLegendary = PartOf(areaView, "PanelGrowLegendary");
    area.growRareButton = FindViewPart<engine::UIButton>(areaView, "PanelGrowRare/Card/GrowRareButton");
    area.growLegendaryButton = FindViewPart<engine::UIButton>(areaView, "PanelGrowLegendary/Card/GrowLegendaryButton");
    // PanelArea takes a list here and connects every button in it, so a second way to close an
    // offer needs only another entry.
    area.closeGrowRareButtons.push_back(FindViewPart<engine::UIButton>(areaView, "PanelGrowRare/Card/CloseGrowRare"));
    area.closeLegendaryButtons.push_back(
        FindViewPart<engine::UIButton>(areaView, "PanelGrowLegendary/Card/CloseGrowLegendary"));

    engine::SceneObject& rateView = house.CreateView("PanelRateUs", panelHouse.Handle());
    auto& rate = rateView.AddComponent<PanelRateUs>();
    rate.content = PartOf(rateView, "Content");
    rate.rateUsButton = FindViewPart<engine::UIButton>(rateView, "Content/RateButton");
    rate.closeButton = FindViewPart<engine::UIButton>(rateView, "Content/CloseButton");
    // The position in the list follows the star's number: Star1 is at index 0 and Star5 at index
    // 4.
    for (int i = 1; i <= 5; ++i)
        rate.starsButtons.push_back(FindViewPart<engine::UIButton>(rateView, "Content/Star" + std::to_string(i)));

    engine::SceneObject& messageView = house.CreateView("PanelMessageBox", panelHouse.Handle());
    auto& message = messageView.AddComponent<PanelMessageBox>();
    message.content = PartOf(messageView, "Content");
    message.text = FindViewPart<engine::UIText>(messageView, "Content/Text");
    message.icon = FindViewPart<engine::UIImage>(messageView, "Content/Icon");
    message.closeButton = FindViewPart<engine::UIButton>(messageView, "Content/CloseButton");

    // Has to come after the currency prompt and the message box, since it links the pet book
    // panels to both and then raises both over them.
    PanelPetBook& petBook = BuildPetBook(house, panelHouse, notEnough, message);
    // The book and the house screen hold the same arrow object, so a change made through one is
    // seen by the other.
    petBook.petBookTutorialArrow = buttons[7]->Handle();
    // The rating prompt may open over the book (its second animal can be the house's second).
    rateView.SetAsLastSibling();

    // PanelHouse goes on the house screen object itself, not on a view of its own. It is added
    // once the panels it refers to exist.
    auto& screen = panelHouse.AddComponent<PanelHouse>();
    screen.buttonGrow = button(buttons[0]);
    screen.buttonRoom = button(buttons[1]);
    screen.buttonPetBook = button(buttons[2]);
    screen.buttonRateUs = button(buttons[3]);
    screen.buttonMoreGames = button(buttons[4]);
    // The arrows are bound as plain objects because they are only shown and hidden, so they do not
    // go through the button helper.
    screen.growAnimalTutorialArrow = buttons[5]->Handle();
    screen.shopTutorialArrow = buttons[6]->Handle();
    screen.petBookTutorialArrow = buttons[7]->Handle();
    screen.buttonShop = button(&shopButton);
    screen.buttonDailyReward = button(&dailyButton);
    if (dailyAnimator) screen.buttonDailyRewardAnimator = engine::MakeRef(dailyAnimator);
    // The food panel and the settings gear are not created here but looked up under the house
    // screen. If either is absent, its reference or list entry is left out.
    if (engine::SceneObject* food = panelHouse.Find("PanelFood"))
        if (auto* panel = food->GetComponent<PanelFood>()) screen.panelFood = engine::MakeRef(panel);
    screen.panelFoodTutorial = engine::MakeRef(&foodTutorial);
    screen.panelShop = engine::MakeRef(&shop);
    screen.panelArea = engine::MakeRef(&area);
    screen.panelDailyReward = engine::MakeRef(&daily);
    screen.panelRateUs = engine::MakeRef(&rate);
    screen.panelPetBook = engine::MakeRef(&petBook);
    // Positions 3 and 4 are the rate-us and more-games buttons. Together with the counters, the
    // daily button and the gear, they make up the list of objects the safe area affects.
    for (engine::SceneObject* top : {&coins.Object(), &energy.Object(), &dailyButton, buttons[3], buttons[4]})
        screen.affectedBySafeArea.push_back(top->Handle());
    if (engine::SceneObject* gear = panelHouse.Find("ButtonSettings"))
        screen.affectedBySafeArea.push_back(gear->Handle());

    auto* screens = dynamic_cast<GameScreens*>(house.services.screens);
    if (screens) {
        // This setting goes from the service to the screen, whereas the lines below hand the built
        // panels to the service.
        screen.storePages = screens->storePages;
        screens->shop = engine::MakeRef(&shop);
        screens->house = engine::MakeRef(&screen);
        screens->rateUs = engine::MakeRef(&rate);
        // GameScreens::OpenScreens searches from this canvas with paths such as
        // "PanelHouse/PanelShop", so it must be the parent of the house screen and not the house
        // screen itself.
        if (engine::SceneObject* canvas = panelHouse.Parent()) screens->sceneScreens = canvas->Handle();
        screens->notEnoughPrompt = engine::MakeRef(&notEnough);
        // Created in the scene and not under the house screen, so that a dialog moved here can
        // still show while the house screen is hidden.
        engine::SceneObject& dialogs = house.GetScene().CreateObject("DialogCanvas");
        dialogs.AddComponent<engine::RectTransform>();
        dialogs.AddComponent<engine::Canvas>(engine::CanvasDef{0, kDialogCanvasOrder, 1});
        dialogs.AddComponent<engine::CanvasScaler>();
        screens->dialogCanvas = dialogs.Handle();
    }
    // The menu is created beside the house screen, under the same parent, so it is not hidden
    // along with it. Without a GameScreens, the flag or a parent, no menu is built and play begins
    // in the house.
    if (screens && screens->startOnMainMenu && panelHouse.Parent()) {
        engine::SceneObject& menuView = house.CreateView("PanelMainMenu", panelHouse.Parent()->Handle());
        auto& menu = menuView.AddComponent<PanelMainMenu>();
        menu.playButton = FindViewPart<engine::UIButton>(menuView, "PlayButton");
        menu.shinyEffect = PartOf(menuView, "PlayButton/Shine");
    }
}

}  // namespace game
