/*
 * Hands out the daily gifts in a fixed order and shows which one is due. The house holds the
 * progress, a count of collected gifts and the encoded time of the last one, and
 * DailyRewardCalendar decides from these and the UTC clock whether a gift is available. Collecting
 * stamps the time, gives the gift at the current count, raises the count and redraws the buttons.
 * When nothing more is available, the panel closes itself after a second.
 */
#include "game/screens/panel_daily_reward.h"

#include <algorithm>

#include "core/log.h"
#include "core/tasks/timers.h"
#include "engine/animation/animator.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/ui_button.h"
#include "game/screens/daily_reward_calendar.h"
#include "game/screens/pop_in.h"
#include "game/screens/ui_world_point.h"
#include "game/services/ad_policy.h"
#include "game/services/analytics_manager.h"
#include "game/services/lab_screens.h"
#include "game/services/sound_player.h"
#include "game/world/developed_stage.h"
#include "game/world/game_camera.h"
#include "game/world/growing_animal.h"
#include "game/world/house.h"
#include "game/world/house_nest.h"

namespace game {
namespace {

// These are also the names passed to the gift animators, so they must match the states there.
const std::string kAvailable = "Available";
const std::string kNotAvailable = "NotAvailable";

// The first formula of this rarity, in container order, that the house has not unlocked. Formulas
// are compared by address, so UnlockedFormulas must point into the container itself. Null means
// there is no container or nothing of this rarity is left.
const GrowFormula* FirstLocked(const House& house, FormulaRarity rarity) {
    if (!house.allFormulasContainer) return nullptr;
    for (const GrowFormula& f : house.allFormulasContainer->formulas) {
        if (f.Rarity != rarity) continue;
        bool unlocked = false;
        for (const GrowFormula* u : house.UnlockedFormulas) unlocked = unlocked || u == &f;
        if (!unlocked) return &f;
    }
    return nullptr;
}

}  // namespace

// Registers the panel as a service, connects the buttons and then hides the panel, which stays
// inactive until Show.
void PanelDailyReward::Awake() {
    GetScene().Services().Set<PanelDailyReward>(engine::MakeRef(this));
    // Each button keeps its own index, and a tap counts only when that gift is next: after two
    // collected gifts, only button 2 responds.
    for (std::size_t i = 0; i < giftButtons.size(); ++i)
        Connect(giftButtons[i], [this, i] {
            if (static_cast<int>(i) == GetHouse()->rewardsCollected) CollectNextReward();
        });
    Connect(buttonTapToCollect, [this] { CollectNextReward(); });
    Connect(buttonClose, [this] {
        Close();
        PlaySound(SoundType::GenericMenuButton1);
    });
    if (engine::SceneObject* c = content.Get()) {
        // Smaller on a tall phone; never above 1, where the card and its close button would leave
        // a wide (tablet) screen.
        const float scale = std::min(GetEngine().GetScreen().Aspect() / 0.625f, 1.0f);
        // For example, an aspect of 0.5 gives 0.5 / 0.625 = 0.8, while 0.75 would give 1.2 and is
        // held at 1.
        c->SetLocalScale({scale, scale, 1});
    }
    // One state per button, so GiftState has an answer before the first UpdateButtons.
    _giftStates.assign(giftButtons.size(), kNotAvailable);
    Object().SetActive(false);
}

void PanelDailyReward::Connect(engine::Ref<engine::UIButton>& button, std::function<void()> press) {
    if (engine::UIButton* b = button.Get()) _connections.emplace_back(button, b->onClick.Add(std::move(press)));
}

void PanelDailyReward::OnDestroy() {
    GetScene().Services().Clear<PanelDailyReward>(this);
    for (auto& [button, token] : _connections)
        if (engine::UIButton* b = button.Get()) b->onClick.Remove(token);
}

House* PanelDailyReward::GetHouse() const { return GetScene().Services().Get<House>().Get(); }

void PanelDailyReward::PlaySound(SoundType sound) const {
    if (House* house = GetHouse(); house && house->services.sounds) house->services.sounds->PlaySound(sound);
}

bool PanelDailyReward::IsShown() const { return Object().ActiveSelf(); }

// No value means that no usable time exists: there is no house, nothing was saved, or the text
// cannot be decoded.
std::optional<core::Ticks> PanelDailyReward::LastRewardTime() const {
    const House* house = GetHouse();
    if (!house || house->lastRewardTime.empty()) return std::nullopt;
    auto last = DailyRewardCalendar::Decode(house->lastRewardTime);
    // This runs on every availability check, so the text already warned about is remembered and
    // logged once, not each time.
    if (!last && _warnedAbout != house->lastRewardTime) {
        _warnedAbout = house->lastRewardTime;
        core::Log::Warning("The last daily reward time \"" + house->lastRewardTime +
                           "\" cannot be read: a gift is available");
    }
    return last;
}

bool PanelDailyReward::IsRewardAvailable() const {
    const House* house = GetHouse();
    return house && DailyRewardCalendar::IsRewardAvailable(LastRewardTime(), house->rewardsCollected,
                                                           GetEngine().GetClock().UtcNow());
}

// Returns -1 when there is no house to ask about.
double PanelDailyReward::SecondsLeft() const {
    const House* house = GetHouse();
    return house ? DailyRewardCalendar::SecondsLeft(LastRewardTime(), house->rewardsCollected,
                                                    GetEngine().GetClock().UtcNow())
                 : -1;
}

// An index out of range reads as not available instead of failing.
const std::string& PanelDailyReward::GiftState(int i) const {
    return i >= 0 && i < static_cast<int>(_giftStates.size()) ? _giftStates[static_cast<std::size_t>(i)]
                                                              : kNotAvailable;
}

void PanelDailyReward::Show() {
    Object().SetActive(true);
    // Gift states are not recomputed while the panel is hidden, and a gift may have come due
    // since.
    UpdateButtons();
    if (engine::SceneObject* c = content.Get())
        if (engine::SceneObject* card = c->Find("Card")) PopIn(GetEngine().Tweens(), *card);
    if (House* house = GetHouse()) {
        if (house->services.ads) house->services.ads->UpdateBannerOnAction(BannerActionType::ShowDailyReward);
        if (AnalyticsManager* analytics = AnalyticsManager::Instance(GetScene()))
            analytics->LogMenuOpened(MenuNames::daily_reward);
    }
    PlaySound(SoundType::WindowPopsInOut);
}

// Redraws all gifts from the collected count. With 2 collected and a gift available, gifts 0 and 1
// carry check marks, gift 2 can be tapped and the others are idle; if none is available, gift 2 is
// idle as well.
void PanelDailyReward::UpdateButtons() {
    const House* house = GetHouse();
    if (!house) return;
    const bool available = IsRewardAvailable();
    for (std::size_t i = 0; i < giftButtons.size(); ++i) {
        const int index = static_cast<int>(i);
        const bool clickable = available && index == house->rewardsCollected;
        if (engine::UIButton* b = giftButtons[i].Get()) b->interactable = clickable;
        // Marks, states and animators are separate lists that may be shorter than the buttons, so
        // each is checked for length.
        if (i < giftCheckMark.size())
            if (engine::SceneObject* mark = giftCheckMark[i].Get()) mark->SetActive(index < house->rewardsCollected);
        if (i < _giftStates.size()) _giftStates[i] = clickable ? kAvailable : kNotAvailable;
        // Played only on a change, so that a refresh does not restart an animation already
        // running.
        if (i < giftAnimators.size())
            if (engine::Animator* animator = giftAnimators[i].Get();
                animator && animator->CurrentState() != _giftStates[i])
                animator->Play(_giftStates[i]);
    }
    if (engine::UIButton* b = buttonTapToCollect.Get()) b->interactable = available;
}

// Availability is checked again here, because both a gift button and the general collect button
// lead to this call.
void PanelDailyReward::CollectNextReward() {
    House* house = GetHouse();
    if (!house || !IsRewardAvailable()) return;
    const core::Ticks now = GetEngine().GetClock().UtcNow();
    house->lastRewardTime = DailyRewardCalendar::Encode(now);
    // Give takes the count before it is raised, so the first gift is index 0, while the analytics
    // below report it as number 1.
    Give(*house, house->rewardsCollected);
    ++house->rewardsCollected;
    if (AnalyticsManager* analytics = AnalyticsManager::Instance(GetScene()))
        analytics->LogDailyRewardCollected(house->rewardsCollected);
    // Needs the new time and count, or the gift just taken would still look available.
    UpdateButtons();
    PlaySound(SoundType::GenericMenuButton1);
    if (!IsRewardAvailable()) {
        core::Timers& timers = GetEngine().GetTimers();
        // Only one closing timer may be pending, as _autoClose remembers a single one.
        if (_autoClose) timers.Cancel(_autoClose);
        _autoClose = timers.After(Lifetime(), 1.0, [this] {
            // Cleared first, so that Close does not try to cancel the timer that is now running.
            _autoClose = 0;
            Close();
        });
    }
}

// Maps the collected count to a gift, from index 0 to 6; another index gives nothing. The order of
// the cases is the order in which players receive the gifts.
void PanelDailyReward::Give(House& house, int index) {
    const auto flyFrom = [&] {
        engine::UIButton* first = giftButtons.empty() ? nullptr : giftButtons.front().Get();
        return first ? WorldPointOfUI(first->Object()) : core::Vec3{};
    };
    // The amount is passed twice: as the sum to add and as the amount for the flying animation.
    const auto earn = [&](CurrencyType type, int amount) {
        house.AddCurrency(type, amount, CurrencySources::daily_reward,
                          {CurrencyAnimationType::FlyTo, flyFrom(), amount});
    };
    switch (index) {
        case 0:
            earn(CurrencyType::Coins, 500);
            break;
        case 1:
            GiveGrownAnimal(house, FormulaRarity::Common);
            break;
        case 2:
            earn(CurrencyType::Energy, 50);
            break;
        case 3:
            GiveFormulaToGrow(house, FormulaRarity::Common);
            break;
        case 4:
            GiveFormulaToGrow(house, FormulaRarity::Legendary);
            break;
        case 5:
            earn(CurrencyType::Coins, 1000);
            break;
        case 6:
            GiveGrownAnimal(house, FormulaRarity::Legendary);
            break;
        default:
            break;
    }
}

// Unlocks a formula and puts its animal into the house already grown, then turns the camera to it.
void PanelDailyReward::GiveGrownAnimal(House& house, FormulaRarity rarity) {
    const GrowFormula* formula = FirstLocked(house, rarity);
    if (!formula) return;
    // Recorded at once so that the next search skips it: the Common formula given at index 1 is
    // not found again at index 3.
    house.UnlockedFormulas.push_back(formula);
    GrowingAnimal* animal = house.AddAnimal(formula, true);
    if (!animal) return;
    // A grown animal needs no nest, so the one it was given is released for another.
    if (HouseNest* nest = animal->HouseNest.Get()) nest->SetAnimal(nullptr);
    if (DevelopedStage* stage = animal->DevelopedStage()) {
        // The stage and hatch time are set before UpdateVisualStage, so that the visual update
        // works from the new state.
        stage->state.CurrentStage = Stage::Upgraded;
        stage->state.EggHatchTime = GetEngine().GetClock().UtcNow();
        stage->UpdateVisualStage();
    }
    if (GameCamera* camera = GetScene().Services().Get<GameCamera>().Get()) {
        camera->SetRoom(rarity, false);
        camera->SetTargetPos(animal->Object().WorldPosition());
    }
}

// Unlocks a formula for the player to grow. The unlock stands even if no nest of this rarity is
// free; in that case the laboratory is not opened.
void PanelDailyReward::GiveFormulaToGrow(House& house, FormulaRarity rarity) {
    const GrowFormula* formula = FirstLocked(house, rarity);
    if (!formula) return;
    house.UnlockedFormulas.push_back(formula);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance(GetScene()))
        analytics->LogFormulaUnlocked(formula->Name());
    if (!house.GetFreeNest(rarity)) return;
    if (house.services.lab) house.services.lab->ShowLaboratoryFor(*formula);
    if (house.services.screens) house.services.screens->HideHouseScreen();
}

void PanelDailyReward::Close() {
    // A panel closed by hand must drop its timer, or a quick reopening would be cut short by it.
    if (_autoClose) {
        GetEngine().GetTimers().Cancel(_autoClose);
        _autoClose = 0;
    }
    House* house = GetHouse();
    if (house && house->services.screens) house->services.screens->RefreshDailyRewardButton();
    Object().SetActive(false);
    // A formula gift may have opened the laboratory just before this close. The banner is switched
    // back to the house only if neither the laboratory nor the formula book is showing.
    const bool labOrBook = house && house->services.lab &&
                           (house->services.lab->IsLaboratoryShown() || house->services.lab->IsFormulaBookShown());
    if (house && house->services.ads && !labOrBook)
        house->services.ads->UpdateBannerOnAction(BannerActionType::ShowHouse);
}

}  // namespace game
