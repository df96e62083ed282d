/*
 * Runs the main house screen: its buttons open the other panels, hint arrows lead a new player,
 * and the layout moves to make room for a banner or a screen inset. Awake connects the buttons and
 * records the original layout positions, from which later shifts are measured. A repeating timer
 * keeps the daily reward button's animation in step with the reward panel, while Update sets the
 * arrows each frame from the state of the house. Store pages open through the house's URL service.
 */
#include "game/screens/panel_house.h"

#include <algorithm>

#include "core/log.h"
#include "core/tasks/timers.h"
#include "engine/animation/animator.h"
#include "engine/loop/engine.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "game/screens/panel_area.h"
#include "game/screens/panel_daily_reward.h"
#include "game/screens/panel_pet_book.h"
#include "game/screens/panel_rate_us.h"
#include "game/screens/panel_shop.h"
#include "game/screens/panel_tutorial.h"
#include "game/services/analytics_manager.h"
#include "game/services/lab_screens.h"
#include "game/world/developed_stage.h"
#include "game/world/game_camera.h"
#include "game/world/growing_animal.h"
#include "game/world/house.h"
#include "game/world/overlays/panel_food.h"
#include "platform/system/url_opener.h"

namespace game {
namespace {

// The same names are played on the reward button's animator, so they must match its states.
const std::string kAvailable = "Available";
const std::string kNotAvailable = "NotAvailable";

}  // namespace

void PanelHouse::Awake() {
    Connect(buttonGrow, [this] {
        House* house = GetHouse();
        const GameCamera* camera = GetScene().Services().Get<GameCamera>().Get();
        // The formula book opens on the rarity of the room in view, or on Common when there is no
        // camera or no current room.
        const FormulaRarity room =
            camera && camera->CurrentRoomData ? camera->CurrentRoomData->roomRarity : FormulaRarity::Common;
        if (house && house->services.lab) house->services.lab->ShowFormulaBook(room);
        if (house && house->services.screens) house->services.screens->HideHouseScreen();
        // Here the food panel closes at once, as for the room button; the pet book, shop and daily
        // reward buttons let it hide by itself.
        CloseFoodPanel(true);
        ButtonSound();
    });
    Connect(buttonRoom, [this] {
        if (PanelArea* area = panelArea.Get()) area->Show();
        CloseFoodPanel(true);
        ButtonSound();
    });
    Connect(buttonRateUs, [this] {
        if (AnalyticsManager* analytics = AnalyticsManager::Instance(GetScene())) analytics->LogRateUsButtonPressed();
        ButtonSound();
        if (PanelRateUs* rate = panelRateUs.Get()) rate->Show();
    });
    Connect(buttonMoreGames, [this] {
        if (AnalyticsManager* analytics = AnalyticsManager::Instance(GetScene()))
            analytics->LogMoreGamesButtonPressed();
        ButtonSound();
        ShowMoreGames();
    });
    Connect(buttonPetBook, [this] {
        if (PanelPetBook* book = panelPetBook.Get()) book->Show();
        CloseFoodPanel(false);
        ButtonSound();
    });
    Connect(buttonShop, [this] {
        if (PanelShop* shop = panelShop.Get()) shop->Show();
        // Opening the shop completes its tutorial. From then on Update drops the shop arrow and
        // may show the grow arrow instead.
        if (House* house = GetHouse(); house && house->services.screens)
            house->services.screens->SetShopTutorialFinished(true);
        CloseFoodPanel(false);
        ButtonSound();
    });
    Connect(buttonDailyReward, [this] {
        if (PanelDailyReward* daily = panelDailyReward.Get()) daily->Show();
        CloseFoodPanel(false);
        ButtonSound();
    });
    // The rating panel gets the action to run but not the store address, which stays with this
    // screen.
    if (PanelRateUs* rate = panelRateUs.Get()) rate->rateUs = [this] { RateUs(); };
    // Must run before the first UpdateSafeZone. Once the elements have been moved, their original
    // positions could no longer be read from them. Elements without a rectangle are left out.
    for (const engine::ObjectRef& o : affectedBySafeArea)
        if (const engine::SceneObject* e = o.Get())
            if (const auto* rect = e->GetComponent<engine::RectTransform>())
                _affectedBySafeAreaDefault.emplace_back(o, rect->anchoredPosition);
    // Places the layout for the screen inset alone, until the ad policy reports a banner.
    UpdateSafeZone(nullptr, false);
    if (House* house = GetHouse(); house && house->services.ads) {
        // The policy is remembered so that OnDestroy can unsubscribe without having to find the
        // house again.
        _bannerPolicy = house->services.ads;
        _bannerToken = _bannerPolicy->OnBannerUpdate.Add(
            [this](const BannerSize* banner, bool visible) { UpdateSafeZone(banner, visible); });
    }
    if (engine::SceneObject* arrow = petBookTutorialArrow.Get()) arrow->SetActive(false);
    // A button that opens nothing is no button for a child: without another game it is not shown.
    if (engine::UIButton* more = buttonMoreGames.Get();
        more && storePages.firstOtherGame.empty() && storePages.secondOtherGame.empty())
        more->Object().SetActive(false);
}

void PanelHouse::OnDestroy() {
    // The policy outlives the scene; a game without one has nothing to leave.
    if (_bannerPolicy) _bannerPolicy->OnBannerUpdate.Remove(_bannerToken);
    _bannerPolicy = nullptr;
    // The base class has its own teardown, which this override would otherwise suppress.
    ScreenPanel::OnDestroy();
}

// Runs on every show, and hiding does not stop the timer. The earlier one is cancelled here so
// that repeated shows do not leave several checks running.
void PanelHouse::OnEnable() {
    core::Timers& timers = GetEngine().GetTimers();
    if (_dailyRewardTimer) timers.Cancel(_dailyRewardTimer);
    _dailyRewardTimer = timers.Every(
        Lifetime(), 3.0, [this] { UpdateDailyRewardButtonStatus(); }, 1.0);
}

void PanelHouse::Update() {
    const House* house = GetHouse();
    if (!house) return;
    const std::vector<GrowingAnimal*> animals = house->LiveAnimals();
    // Both start false, so an arrow disappears in the first frame in which its condition no longer
    // holds.
    bool growArrow = false, shopArrow = false;
    // The hints are for a house with a single animal that has just hatched; a second animal ends
    // them.
    if (animals.size() == 1 && animals[0]->IsDeveloped()) {
        const DevelopedStage* stage = animals[0]->DevelopedStage();
        if (stage && stage->state.CurrentStage == Stage::EarlyHatched && house->services.screens) {
            const bool shopDone = house->services.screens->ShopTutorialFinished();
            const PanelShop* shop = panelShop.Get();
            // The arrows exclude each other: the shop arrow shows until the shop tutorial is
            // finished, the grow arrow only after it and not while the shop is open.
            growArrow = shopDone && !(shop && shop->IsShown);
            shopArrow = !shopDone;
        }
    }
    if (engine::SceneObject* a = growAnimalTutorialArrow.Get()) a->SetActive(growArrow);
    if (engine::SceneObject* a = shopTutorialArrow.Get()) a->SetActive(shopArrow);
}

void PanelHouse::Show() { Object().SetActive(true); }
void PanelHouse::Hide() { Object().SetActive(false); }
// Looks at the screen's own switch, not at whether its parents are active.
bool PanelHouse::IsShown() const { return Object().ActiveSelf(); }

// Closes the food panel if it is open. The house closes it directly when it must go at once or
// when no panel is set to hide itself; otherwise the panel's own Hide does it.
void PanelHouse::CloseFoodPanel(bool atOnce) {
    House* house = GetHouse();
    if (!house || !house->IsFoodPanelOpen()) return;
    PanelFood* food = panelFood.Get();
    if (atOnce || !food)
        house->CloseFoodPanel();
    else
        food->Hide();
}

void PanelHouse::ShowFoodTutorial(std::function<void()> onClosed) {
    // The animal has waited its moment already: the hint shows at once.
    if (PanelTutorial* tutorial = panelFoodTutorial.Get()) tutorial->Show(0, std::move(onClosed));
}

// Chooses how far the affected elements move. A visible banner decides alone; without one, the
// screen's inset does.
void PanelHouse::UpdateSafeZone(const BannerSize* banner, bool visible) {
    const engine::Screen& screen = GetEngine().GetScreen();
    if (visible && banner) {
        // A screen height of zero is raised to 1 so that the division below stays valid.
        const float height = static_cast<float>(std::max(1, screen.height));
        // Converts the banner's pixels to layout units. With a reference height of 1000 and a
        // screen 2000 pixels high, a 150-pixel banner moves the layout by 75.
        PlaceSafeArea(banner->SizeInPixels * (referenceHeight / height));
        return;
    }
    // The top inset (the safe area here has its origin at the top), its pixels taken as layout units.
    const float inset = static_cast<float>(screen.safeArea.y);
    // Only the part of the inset beyond the initial size counts. With an initial size of 40, an
    // inset of 100 moves the layout by 60, and an inset of 20 by 0, never backwards.
    PlaceSafeArea(std::max(initialSafeAreaSize, inset) - initialSafeAreaSize);
}

// Adds the offset to the recorded position and not to the current one, so repeated calls do not
// add up and an offset of 0 restores the original layout.
void PanelHouse::PlaceSafeArea(float offset) {
    for (auto& [ref, position] : _affectedBySafeAreaDefault)
        if (engine::SceneObject* o = ref.Get())
            if (auto* rect = o->GetComponent<engine::RectTransform>())
                rect->anchoredPosition = {position.x, position.y + offset};
}

// The animator's state comes first; the stored state answers only when there is no animator. Any
// animator state other than Available reads as NotAvailable.
const std::string& PanelHouse::DailyRewardButtonState() const {
    // An animator not yet started has no state: it is still.
    if (const engine::Animator* animator = buttonDailyRewardAnimator.Get())
        return animator->CurrentState() == kAvailable ? kAvailable : kNotAvailable;
    return _dailyRewardState;
}

// Changes the button's animation only when availability has changed. If the state is NotAvailable
// and a gift comes due, Available is played once, and later checks leave it running. Without a
// reward panel nothing counts as available.
void PanelHouse::UpdateDailyRewardButtonStatus() {
    const PanelDailyReward* daily = panelDailyReward.Get();
    const bool available = daily && daily->IsRewardAvailable();
    const std::string& state = DailyRewardButtonState();
    // A copy, because state may refer to _dailyRewardState, which is assigned below.
    std::string next = state;
    if (state == kNotAvailable && available)
        next = kAvailable;
    else if (state == kAvailable && !available)
        next = kNotAvailable;
    if (next == state) return;
    _dailyRewardState = next;
    if (engine::Animator* animator = buttonDailyRewardAnimator.Get()) animator->Play(next);
}

// Opens a store page by its id. An empty id or a failed opening is logged as a warning and the
// game goes on; without a URL service nothing happens.
void PanelHouse::Open(const std::string& id) {
    House* house = GetHouse();
    if (id.empty()) {
        core::Log::Warning("No store page is set for this button");
        return;
    }
    if (!house || !house->services.urls) return;
    if (auto opened = house->services.urls->Open(StorePages::Address(id)); !opened)
        core::Log::Warning("Cannot open the store page: " + opened.error().Text());
}

void PanelHouse::RateUs() { Open(storePages.appId); }

// Alternates between the two other games: the flag picks the page and is then flipped, so the next
// press offers the other one.
void PanelHouse::ShowMoreGames() {
    Open(_moreGamesButtonValue ? storePages.secondOtherGame : storePages.firstOtherGame);
    _moreGamesButtonValue = !_moreGamesButtonValue;
}

}  // namespace game
