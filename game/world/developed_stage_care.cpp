/*
 * Moves the animal through its life in response to taps, food, videos and upgrades, and picks and
 * rewards its needs. Taps turn an Egg into Hatched, meals turn that into ReadyToEarlyHatch, and
 * the upgrade methods take it out of the nest. The methods meet in the shared `state`: meeting a
 * need sets CurrentNeed to Unknown and NeedsTimer to zero, which starts the wait for the next one.
 * The reward reads NeedsFullfillTimer, so a finished stay must be rewarded before that field is
 * cleared.
 */
#include <cmath>

#include "core/tasks/timers.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/effects/particle_effect.h"
#include "engine/loop/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "game/services/ad_policy.h"
#include "game/services/analytics_manager.h"
#include "game/services/house_screens.h"
#include "game/services/sound_player.h"
#include "game/world/animal_animations.h"
#include "game/world/animal_interaction_object.h"
#include "game/world/developed_stage.h"
#include "game/world/developed_stage_detail.h"
#include "game/world/execution_order.h"
#include "game/world/grow_formula.h"
#include "game/world/house.h"
#include "game/world/house_input.h"
#include "game/world/house_nest.h"
#include "game/world/room_floor.h"

namespace game {
namespace anim = animal_animations;
using namespace developed_stage_detail;

// ---- taps, feeds and upgrades -----------------------------------------------------------------

void DevelopedStage::OfferVideo(AdSource source) {
    House* house = GetHouse();
    if (!house || !house->services.ads) return;
    // The video may end after a merge destroyed this animal: the handle then finds nothing.
    engine::Ref<DevelopedStage> self = engine::MakeRef(this);
    house->services.ads->ShowRewardedVideo(
        source,
        [self] {
            if (DevelopedStage* s = self.Get()) s->OnRewardedVideoFinish();
        },
        {}, true);
}

// An egg whose timer still runs answers a tap with a video offer; once it has expired, taps count
// towards hatching. In later stages a tap matters only while the animal sits on an item.
void DevelopedStage::OnClick() {
    House* house = GetHouse();
    ISoundPlayer* sounds = house ? house->services.sounds : nullptr;
    if (state.CurrentStage == Stage::Egg) {
        if (!EggTimerExpired()) {
            OfferVideo(AdSource::SpeedUpHatching);
            return;
        }
        ++state.CurrentEggClicks;
        if (sounds) {
            sounds->PlaySound(SoundType::TapOnEggCrackAndStars);
            sounds->VibratePop();
        }
        CreateEffect("eggClickParticle", EffectPoint(), GetSortingOrder() + 1);
        // With kTapsToHatch at 4, the first three taps only crack the egg and the fourth hatches
        // it.
        if (state.CurrentEggClicks >= kTapsToHatch) {
            state.CurrentStage = Stage::Hatched;
            const GrowFormula* formula = Formula();
            // Starts the timer at the full waiting time, so that the next tick of UpdateNeeds
            // passes it and keeps the hunger set below. From zero, UpdateNeeds would reset the
            // need to Unknown and the hatchling would wait, 50 seconds without a formula, before
            // it got hungry.
            state.NeedsTimer = formula ? static_cast<float>(formula->NextNeedTime) : 50.0f;
            state.CurrentNeed = Need::Hungry;
            if (sounds) sounds->PlaySound(SoundType::EggCrackedCharacterRevealed);
        }
        UpdateVisualStage();
        return;
    }
    AnimalInteractionObject* item = CurrentInteractionObject.Get();
    // Only a stay that serves the current need can be sped up; on another item a tap does nothing.
    if (!item || item->needType != state.CurrentNeed) return;
    if (auto source = NeedSpeedUpSource(state.CurrentNeed)) OfferVideo(*source);
}

std::optional<AdSource> DevelopedStage::NeedSpeedUpSource(Need need) {
    switch (need) {
        case Need::Bored:
            return AdSource::SpeedUpBored;
        case Need::Sleepy:
            return AdSource::SpeedUpSleep;
        case Need::Bathtub:
            return AdSource::SpeedUpBathtub;
        case Need::Toilet:
            return AdSource::SpeedUpToilet;
        case Need::Hungry:
        case Need::Unknown:
            break;
    }
    return std::nullopt;
}

// A hatchling's meals are counted towards its upgrade. In the stages after that, food is accepted
// hungry or not, but only a hungry animal earns the reward.
bool DevelopedStage::FeedAnimal() {
    House* house = GetHouse();
    ISoundPlayer* sounds = house ? house->services.sounds : nullptr;
    engine::SkeletonAnimation* egg = eggSkeletonAnimation.Get();
    if (state.CurrentStage == Stage::Hatched) {
        // The hungry animation is the gate for the next meal: while the hatchling still chews or
        // sleeps, food is refused and not used up.
        if (!Plays(egg, anim::HatchHungry)) return false;
        ++state.CurrentEggFeeds;
        Play(egg, anim::HatchEat, false);
        if (sounds) sounds->PlaySound(SoundType::CharacterChewFood);
        // With kFeedsToBeReady at 2, the first meal takes the other branch and the second makes
        // the egg ready.
        if (state.CurrentEggFeeds >= kFeedsToBeReady) {
            Queue(egg, anim::HatchIdle, true);
            state.CurrentNeed = Need::Unknown;
            state.NeedsTimer = 0;
            UpgradeToReadyToEarlyHatch();
        } else {
            Queue(egg, anim::HatchSleepy, false);
            // This loop reopens the gate at the top of the method once eating and sleeping have
            // played out.
            Queue(egg, anim::HatchHungry, true);
        }
        return true;
    }
    if (state.CurrentStage == Stage::Egg) return false;

    if (IsVisible(eggSkeletonAnimation)) {
        Play(egg, anim::HatchEat, false);
        if (state.CurrentStage == Stage::ReadyToEarlyHatch) Queue(egg, anim::HatchIdle, true);
    } else if (IsVisible(earlyHatchedAnimation)) {
        Play(earlyHatchedAnimation.Get(), anim::HatchEat, false);
        Queue(earlyHatchedAnimation.Get(), anim::HatchIdle, false);
    } else if (IsVisible(adultSkeletonAnimation)) {
        Play(adultSkeletonAnimation.Get(), anim::EatingDelicious, false);
        Queue(adultSkeletonAnimation.Get(), anim::Idle, false);
    }
    if (sounds) sounds->PlaySound(SoundType::CharacterChewFood);
    // The need is cleared now and the reward comes later, so a second food given during the delay
    // finds no hunger and pays nothing.
    if (state.CurrentNeed == Need::Hungry) {
        state.CurrentNeed = Need::Unknown;
        state.NeedsTimer = 0;
        // Game time, bound to this animal: it is dropped if the animal is gone by then.
        GetEngine().GetTimers().After(Lifetime(), kFeedRewardDelay, [this] { RewardPlayerForTakingCare(); });
    }
    return true;
}

void DevelopedStage::UpgradeToReadyToEarlyHatch() {
    House* house = GetHouse();
    // A button that already exists is kept, so repeated calls do not stack panels.
    if (!_upgradeButton && house) _upgradeButton = house->CreateUpgradeButtonPanel(*this);
    state.CurrentStage = Stage::ReadyToEarlyHatch;
    ShowEggUpgradeEffect();
    if (house && house->services.sounds) house->services.sounds->PlaySound(SoundType::CharacterJumpFromNest);
}

void DevelopedStage::UpgradeToEarlyHatchedStage() {
    // Only an egg that is ready: a second press cannot pay twice.
    if (state.CurrentStage != Stage::ReadyToEarlyHatch) return;
    House* house = GetHouse();
    // With no item under it, OnDrop makes the ground at the egg's place the walk target, so the
    // baby starts walking from there.
    OnDrop(nullptr);
    if (GrowingAnimal* animal = Animal())
        if (HouseNest* nest = animal->HouseNest.Get()) nest->SetAnimal(nullptr);
    state.CurrentStage = Stage::EarlyHatched;
    UpdateVisualStage();
    CreateEffect("coinExplosionParticle", EffectPoint(), GetSortingOrder() + 1);
    // The stage change above stands even without a house; only the coins, the food panel and the
    // analytics entry depend on it.
    if (!house) return;
    house->AddCurrency(CurrencyType::Coins, kEarlyHatchCoins, CurrencySources::animal_levelup,
                       {CurrencyAnimationType::FlyTo, Object().WorldPosition(), 3});
    if (house->IsFoodPanelOpen()) house->CloseFoodPanel();
    if (AnalyticsManager* analytics = AnalyticsManager::Instance(GetScene()); analytics && Formula())
        analytics->LogAnimalHatched(Formula()->Name());
}

void DevelopedStage::UpgradeToAdultStage() {
    // Kept because the nest check below needs the stage from before the change.
    const Stage old = state.CurrentStage;
    state.CurrentStage = Stage::Upgraded;
    UpdateVisualStage();
    // Relies on the numeric order of the stages: up to ReadyToEarlyHatch the animal is still in
    // its nest and has to be released. An EarlyHatched one was released by
    // UpgradeToEarlyHatchedStage.
    if (ToInt(old) <= ToInt(Stage::ReadyToEarlyHatch)) {
        OnDrop(nullptr);
        if (GrowingAnimal* animal = Animal())
            if (HouseNest* nest = animal->HouseNest.Get()) nest->SetAnimal(nullptr);
    }
    // Ends a running egg timer, since OnRewardedVideoFinish checks it first and would spend an
    // adult's video on the egg instead of on its stay.
    if (!EggTimerExpired()) state.EggHatchTime = GetEngine().GetClock().UtcNow();
    DestroyOverlay(_panelEggClick);
    DestroyOverlay(_eggUpgradeParticle);
    DestroyOverlay(_upgradeButton);
}

// Serves both kinds of offer and decides by the state at the end of the video, not at the time of
// the tap. If the animal has left its item by then, nothing is rewarded.
void DevelopedStage::OnRewardedVideoFinish() {
    if (!EggTimerExpired()) {
        state.EggHatchTime = GetEngine().GetClock().UtcNow();
        return;
    }
    AnimalInteractionObject* item = CurrentInteractionObject.Get();
    if (!item) return;
    const Need need = item->needType;
    item->SetAnimal(nullptr);
    // Must run before NeedsFullfillTimer is cleared below, because it reads that time to choose
    // how the reward is shown.
    RewardPlayerForTakingCare();
    House* house = GetHouse();
    if (house && house->services.sounds && need == Need::Toilet)
        house->services.sounds->PlaySound(SoundType::CreatureFinishInToilet, false, 0, Object().WorldPosition());
    state.CurrentNeed = Need::Unknown;
    state.NeedsTimer = 0;
    state.NeedsFullfillTimer = 0;
    DropInPlace(kLeaveDropSpeed);
    PlayLeaveAnimations();
}

// ---- needs and rewards ------------------------------------------------------------------------

void DevelopedStage::LoadAvailableNeeds() {
    if (_roomData)
        _availableNeeds = _roomData->needs;
    else
        _availableNeeds.clear();
}

// Draws needs from a bag without putting them back, so each need of the room comes up before the
// bag is refilled. If the room has no needs, CurrentNeed stays as it was.
void DevelopedStage::GenerateNextNeed() {
    if (state.CurrentStage == Stage::Hatched) {
        state.CurrentNeed = Need::Hungry;
        return;
    }
    // A bag emptied by a one-need room is refilled, so that its need keeps coming back.
    if (_availableNeeds.empty()) LoadAvailableNeeds();
    if (_availableNeeds.size() >= 2) {
        // The upper bound has to be exclusive, as the result is used directly as an index.
        auto i = static_cast<std::size_t>(GetEngine().GetRandom().Range(0, static_cast<int>(_availableNeeds.size())));
        state.CurrentNeed = _availableNeeds[i];
        _availableNeeds.erase(_availableNeeds.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (_availableNeeds.size() == 1) {
        // Copied, not referenced, because the refill below replaces the vector's contents. Taking
        // the last need out of the fresh bag avoids an immediate repeat: with Hungry, Sleepy and
        // Bored, a final Hungry leaves Sleepy and Bored for the next draw.
        const Need taken = _availableNeeds.front();
        state.CurrentNeed = taken;
        LoadAvailableNeeds();
        if (auto it = std::find(_availableNeeds.begin(), _availableNeeds.end(), taken); it != _availableNeeds.end())
            _availableNeeds.erase(it);
    }
}

// Pays one Energy in either case; only the presentation differs.
void DevelopedStage::RewardPlayerForTakingCare() {
    House* house = GetHouse();
    if (!house) return;
    const core::Ticks now = GetEngine().GetClock().UtcNow();
    // A stay that ended 10 seconds ago ran out while nobody was watching and gets a plain pop; one
    // that ended this frame is under the 3 second limit and gets the particles and the flying
    // icon. Zero means no stay is recorded.
    const bool metWhileAway =
        state.NeedsFullfillTimer != 0 && now - state.NeedsFullfillTimer >= core::SecondsToTicks(kOfflineRewardSeconds);
    const core::Vec3 pos = Object().WorldPosition();
    if (metWhileAway) {
        house->AddCurrency(CurrencyType::Energy, 1, CurrencySources::animal_taking_care,
                           {CurrencyAnimationType::Pop, pos, 1});
        return;
    }
    CreateEffect("energyExplosionParticle", pos, GetSortingOrder() + 1);
    house->AddCurrency(CurrencyType::Energy, 1, CurrencySources::animal_taking_care,
                       {CurrencyAnimationType::FlyTo, pos + core::Vec3{0, kEnergyFlyHeight, 0}, 1});
}

}  // namespace game
