#include "game/world/developed_stage.h"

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
#include "game/world/execution_order.h"
#include "game/world/grow_formula.h"
#include "game/world/house.h"
#include "game/world/house_input.h"
#include "game/world/house_nest.h"
#include "game/world/room_floor.h"

namespace game {
namespace anim = animal_animations;
namespace {

constexpr int kTapsToHatch = 4;
constexpr int kFeedsToBeReady = 2;
constexpr int kEarlyHatchCoins = 50;
constexpr float kWalkSpeed = 1.0f;
constexpr float kRunSpeed = 1.5f;
constexpr float kDragDropSpeed = 40;
constexpr float kLeaveDropSpeed = 10;
constexpr float kFallBand = 0.1f;
constexpr float kNewTargetDistance = 1;
constexpr double kFeedRewardDelay = 1.0;
constexpr double kFoodTutorialDelay = 1.5;
constexpr double kOfflineRewardSeconds = 3;
constexpr float kEffectHeight = 1.2f;
constexpr float kEnergyFlyHeight = 0.75f;

bool LooksLikeAnEgg(Stage s) { return s == Stage::Egg || s == Stage::Hatched || s == Stage::ReadyToEarlyHatch; }

void Play(engine::SkeletonAnimation* look, std::string_view name, bool loop) {
    if (look) look->Play(name, loop);
}

void Queue(engine::SkeletonAnimation* look, std::string_view name, bool loop, float delay = 0) {
    if (look) look->State().AddAnimation(0, name, loop, delay);
}

bool Plays(const engine::SkeletonAnimation* look, std::string_view name) {
    return look && look->State().IsPlaying(name);
}

// Started only when not already playing, so that a per-frame request does not restart it.
void Keep(engine::SkeletonAnimation* look, std::string_view name) {
    if (look && !Plays(look, name)) look->Play(name, true);
}

}  // namespace

int DevelopedStage::ExecutionOrder() const { return kAnimalsOrder; }

House* DevelopedStage::GetHouse() const { return GetScene().Services().Get<House>().Get(); }

const GrowFormula* DevelopedStage::Formula() const { return Animal() ? Animal()->Formula : nullptr; }

bool DevelopedStage::IsVisible(const engine::Ref<engine::SkeletonAnimation>& look) const {
    return look && look->Object().ActiveInHierarchy();
}

engine::SkeletonAnimation* DevelopedStage::VisibleLook() const {
    for (auto* look : {eggSkeletonAnimation.Get(), earlyHatchedAnimation.Get(), adultSkeletonAnimation.Get()})
        if (look && look->Object().ActiveInHierarchy()) return look;
    return nullptr;
}

// ---- start and destroy ------------------------------------------------------------------------

core::Vec3 DevelopedStage::TargetPos() const { return _targetSet ? _targetPos : Object().WorldPosition(); }

void DevelopedStage::Start() {
    SetTargetPos(Object().WorldPosition());
    CreateShadow();
    const GrowFormula* formula = Formula();
    if (state.EggHatchTime == 0 && formula)
        state.EggHatchTime =
            core::AddTicks(GetEngine().GetClock().UtcNow(), core::SecondsToTicks(formula->TimeBeforeHatch));
    if (House* house = GetHouse()) {
        _timerPanel = house->CreateTimer(*this);
        _emoticonsPanel = house->CreateEmoticonsPanel(*this);
        if (state.CurrentStage == Stage::ReadyToEarlyHatch) _upgradeButton = house->CreateUpgradeButtonPanel(*this);
        if (formula) _roomData = house->GetRoomData(formula->Rarity);
    }
    LoadAvailableNeeds();
    UpdateVisualStage();
}

void DevelopedStage::CreateShadow() {
    const GrowFormula* formula = Formula();
    if (!formula || formula->Template.shadow.image.empty()) return;
    const SpriteArt& art = formula->Template.shadow;
    // A sibling of the stage, so that facing left or right never mirrors or moves it.
    engine::SceneObject* parent = Animal() ? &Animal()->Object() : Object().Parent();
    engine::SceneObject& shadow = GetScene().CreateObject("Shadow", parent);
    auto& sprite = shadow.AddComponent<engine::SpriteRenderer>(engine::ImageKey(art.image), art.size);
    sprite.sortingOrder = -1000 + 1;  // just over the room's background
    _shadowOffset = {art.offset.x, art.offset.y, 0};
    core::Vec3 s = Object().WorldScale();
    _shadowScale = {s.x, s.y, 1};
    _shadowColor = sprite.color;
    shadow.SetWorldPosition(Object().WorldPosition() + _shadowOffset);
    shadow.SetLocalScale(_shadowScale);
    shadow.SetActive(false);
    _shadow = shadow.Handle();
}

void DevelopedStage::DestroyOverlay(engine::ObjectRef& overlay) {
    if (engine::SceneObject* o = overlay.Get()) GetScene().Destroy(*o);
    overlay.Reset();
}

void DevelopedStage::OnDestroy() {
    // A seat or nest must never keep a destroyed animal: the item runs its leave reaction now.
    if (AnimalInteractionObject* item = CurrentInteractionObject.Get()) item->SetAnimal(nullptr);
    CurrentInteractionObject.Reset();
    // The animal is destroyed with this stage and its handle is already empty; its memory lives
    // until the end of the frame.
    if (GrowingAnimal* animal = GrowAnimal.Raw())
        if (HouseNest* nest = animal->HouseNest.Get()) nest->SetAnimal(nullptr);
    for (engine::ObjectRef* o :
         {&_timerPanel, &_emoticonsPanel, &_upgradeButton, &_panelEggClick, &_eggUpgradeParticle, &_shadow})
        DestroyOverlay(*o);
}

// ---- the frame --------------------------------------------------------------------------------

void DevelopedStage::Update() {
    AnimalInteractionObject* item = CurrentInteractionObject.Get();
    if (item) UpdateSeated(*item);
    // Leaving the item above may have unseated it.
    const bool seated = CurrentInteractionObject.Get() != nullptr;
    const bool walks = state.CurrentStage == Stage::EarlyHatched || state.CurrentStage == Stage::Upgraded;
    if (walks && !seated) UpdateMovement();
    UpdateShadow(walks && !seated);
    UpdateNeeds();
    if (!seated) UpdateDrawOrder();
    if (state.CurrentStage == Stage::Egg && EggTimerExpired() && Plays(eggSkeletonAnimation.Get(), anim::EggIdle))
        UpdateVisualStage();
}

void DevelopedStage::UpdateSeated(AnimalInteractionObject& item) {
    if (item.needType == state.CurrentNeed)
        item.PlayAnimalAnimation();
    else if (IsVisible(adultSkeletonAnimation))
        Play(adultSkeletonAnimation.Get(), anim::Idle, false);

    if (item.needType == Need::Unknown || GetEngine().GetClock().UtcNow() < state.NeedsFullfillTimer) return;
    if (item.needType == state.CurrentNeed) {
        if (ISoundPlayer* s = GetHouse() ? GetHouse()->services.sounds : nullptr; s && item.needType == Need::Toilet)
            s->PlaySound(SoundType::CreatureFinishInToilet, false, 0, Object().WorldPosition());
        state.CurrentNeed = Need::Unknown;
        RewardPlayerForTakingCare();
        state.NeedsFullfillTimer = 0;
        state.NeedsTimer = 0;
    }
    LeaveItemAfterStay();
}

void DevelopedStage::LeaveItemAfterStay() {
    if (AnimalInteractionObject* item = CurrentInteractionObject.Get()) item->SetAnimal(nullptr);
    DropInPlace(kLeaveDropSpeed);
    PlayLeaveAnimations();
}

void DevelopedStage::DropInPlace(float speed) {
    OnDrop(nullptr);
    _dropSpeed = speed;
}

void DevelopedStage::PlayLeaveAnimations() {
    if (IsVisible(earlyHatchedAnimation)) {
        Play(earlyHatchedAnimation.Get(), anim::HatchLevelUp, false);
        Queue(earlyHatchedAnimation.Get(), anim::HatchIdle, true);
    } else if (IsVisible(adultSkeletonAnimation)) {
        Play(adultSkeletonAnimation.Get(), anim::Jump, false);
        Queue(adultSkeletonAnimation.Get(), anim::Idle, true);
    }
}

bool DevelopedStage::IsDragged() const {
    HouseInput* input = GetScene().Services().Get<HouseInput>().Get();
    return input && input->Selected() == static_cast<const ISelectable*>(this);
}

float DevelopedStage::FloorTopAt(float x) const {
    constexpr float kHigh = 1e6f;
    return _roomData ? GetHighestGroundPoint({x, kHigh, 0}, *_roomData).y : kHigh;
}

void DevelopedStage::UpdateMovement() {
    engine::SkeletonAnimation* baby = IsVisible(earlyHatchedAnimation) ? earlyHatchedAnimation.Get() : nullptr;
    engine::SkeletonAnimation* adult = IsVisible(adultSkeletonAnimation) ? adultSkeletonAnimation.Get() : nullptr;
    if (IsDragged()) {
        if (baby) Keep(baby, anim::HatchIdle);
        if (adult) Keep(adult, anim::GrabHold);
        return;
    }
    if (!_roomData) return;
    const float dt = GetEngine().GetClock().DeltaTime();
    core::Vec3 pos = Object().WorldPosition();
    const core::Vec3 highest = GetHighestGroundPoint(pos, *_roomData);
    const core::Vec3 lowest = GetLowestGroundPoint(pos, *_roomData);
    if (pos.y > highest.y + kFallBand) {
        Object().SetWorldPosition(core::MoveTowards(pos, highest, _dropSpeed * dt));
        return;
    }
    if (pos.y < lowest.y) {
        Object().SetWorldPosition(core::MoveTowards(pos, lowest, _dropSpeed * dt));
        return;
    }
    if (IsPlayingEatingAnimation()) return;

    core::Vec3 target = _targetPos;
    target.y = std::min(target.y, FloorTopAt(pos.x));
    if (core::Distance(pos, target) < kNewTargetDistance && !_roomData->groundColliders.empty()) {
        const core::Box2& floor = _roomData->groundColliders.front();
        core::Random& random = GetEngine().GetRandom();
        float x = random.Range(floor.Left(), floor.Right());
        float y = random.Range(floor.Bottom(), floor.Top());
        SetTargetPos({x, std::min(y, FloorTopAt(x)), 0});
        target = _targetPos;
    }

    state.MovementPatternTimer -= dt;
    if (state.MovementPatternTimer < 0) {
        core::Random& random = GetEngine().GetRandom();
        auto pattern = static_cast<MovementPattern>(random.Range(0, kMovementPatternCount));
        if (pattern == MovementPattern::run && !adult) pattern = MovementPattern::Walk;
        state.CurrentMovementPattern = pattern;
        state.MovementPatternTimer = random.Range(movementPatternDeltaMin, movementPatternDeltaMax);
    }

    float speed = 0;
    switch (state.CurrentMovementPattern) {
        case MovementPattern::run:
            speed = kRunSpeed;
            if (adult) Keep(adult, anim::Run);
            break;
        case MovementPattern::Walk:
            speed = kWalkSpeed;
            if (baby) Keep(baby, anim::HatchWalking);
            if (adult) Keep(adult, anim::Walk);
            break;
        case MovementPattern::Idle:
            if (baby)
                Keep(baby, state.CurrentNeed == Need::Hungry   ? anim::HatchHungry
                           : state.CurrentNeed == Need::Sleepy ? anim::HatchSleepy
                                                               : anim::HatchIdle);
            if (adult) {
                if (state.CurrentNeed == Need::Hungry)
                    Keep(adult, anim::Hungry);
                else if (state.CurrentNeed == Need::Sleepy)
                    Keep(adult, anim::Sleepy);
                else if (!Plays(adult, anim::Idle) && !Plays(adult, anim::Jump) && !Plays(adult, anim::GrabDrop))
                    adult->Play(anim::Idle, true);
            }
            break;
    }

    Object().SetWorldPosition(core::MoveTowards(pos, target, speed * dt));
    // Faces where it goes: positive scale looks left.
    core::Vec3 scale = Object().LocalScale();
    scale.x = target.x < pos.x ? std::fabs(scale.x) : -std::fabs(scale.x);
    Object().SetLocalScale(scale);
}

void DevelopedStage::UpdateShadow(bool visible) {
    engine::SceneObject* shadow = _shadow.Get();
    if (!shadow) return;
    if (shadow->ActiveSelf() != visible) shadow->SetActive(visible);
    if (!visible || !_roomData) return;
    const core::Vec3 lifted = Object().WorldPosition() + _shadowOffset;
    const core::Vec3 floor = GetClosestGroundPoint(lifted, *_roomData);
    shadow->SetWorldPosition(floor);
    const float t = core::Distance(core::Vec2{lifted.x, lifted.y}, core::Vec2{floor.x, floor.y}) / _shadowMaxDistance;
    if (auto* sprite = shadow->GetComponent<engine::SpriteRenderer>()) {
        sprite->color = _shadowColor;
        sprite->color.a = _shadowColor.a * (1 - core::Clamp01(t));
    }
    // Lifted as far as the fade reaches, the shadow is gone; its scale stays finite and positive.
    shadow->SetLocalScale(t < 1 ? _shadowScale * (1 / (1 - t)) : _shadowScale);
}

void DevelopedStage::UpdateNeeds() {
    state.NeedsTimer += GetEngine().GetClock().DeltaTime();
    const GrowFormula* formula = Formula();
    const float nextNeedTime = formula ? static_cast<float>(formula->NextNeedTime) : 50.0f;
    if (state.NeedsTimer <= nextNeedTime || state.CurrentStage == Stage::Egg)
        state.CurrentNeed = Need::Unknown;
    else if (state.CurrentNeed == Need::Unknown)
        GenerateNextNeed();
}

void DevelopedStage::UpdateDrawOrder() {
    // Lower animals are drawn in front; ties round half to even.
    const engine::SkeletonAnimation* egg = eggSkeletonAnimation.Get();
    float y = egg ? egg->Object().WorldPosition().y : Object().WorldPosition().y;
    SetSortingOrder(-static_cast<int>(std::nearbyint(y * 100.0f)));
}

// ---- looks ------------------------------------------------------------------------------------

bool DevelopedStage::EggTimerExpired() const { return state.EggHatchTime - GetEngine().GetClock().UtcNow() <= 0; }

bool DevelopedStage::IsPlayingEatingAnimation() const {
    if ((IsVisible(eggSkeletonAnimation) && Plays(eggSkeletonAnimation.Get(), anim::HatchEat)) ||
        (IsVisible(earlyHatchedAnimation) && Plays(earlyHatchedAnimation.Get(), anim::HatchEat)))
        return true;
    return IsVisible(adultSkeletonAnimation) &&
           adultSkeletonAnimation->State().CurrentName().find("Eating") != std::string::npos;
}

void DevelopedStage::UpdateVisualStage() {
    engine::SkeletonAnimation* egg = eggSkeletonAnimation.Get();
    engine::SkeletonAnimation* baby = earlyHatchedAnimation.Get();
    engine::SkeletonAnimation* adult = adultSkeletonAnimation.Get();
    const Stage stage = state.CurrentStage;
    if (egg) egg->Object().SetActive(LooksLikeAnEgg(stage));
    if (baby) baby->Object().SetActive(stage == Stage::EarlyHatched);
    if (adult) adult->Object().SetActive(stage == Stage::Upgraded);
    House* house = GetHouse();
    const bool onlyAnimal = house && house->AnimalCount() == 1;

    switch (stage) {
        case Stage::Egg:
            switch (state.CurrentEggClicks) {
                case 0:
                    if (EggTimerExpired()) {
                        Play(egg, anim::EggJump, false);
                        Queue(egg, anim::EggJump, true, GetEngine().GetRandom().Range(0.0f, 1.0f));
                    } else {
                        Play(egg, anim::EggIdle, true);
                    }
                    if (onlyAnimal && !_panelEggClick) _panelEggClick = house->CreateEggClickPanel(*this);
                    break;
                case 1:
                    Play(egg, anim::EggCrack1, false);
                    Queue(egg, anim::EggCrack1Jump, true);
                    DestroyOverlay(_panelEggClick);
                    break;
                case 2:
                    Play(egg, anim::EggCrack2, false);
                    Queue(egg, anim::EggCrack2Jump, true);
                    break;
                default:
                    Play(egg, anim::EggCrack3, false);
                    Queue(egg, anim::EggCrack3Jump, true);
                    break;
            }
            break;
        case Stage::Hatched:
            if (state.CurrentEggFeeds >= 1) {
                Play(egg, anim::HatchHungry, true);
                break;
            }
            Play(egg, anim::EggCrack4, false);
            Queue(egg, anim::HatchSuccess, false);
            Queue(egg, anim::HatchHungry, true);
            if (onlyAnimal) {
                // Bound to this animal: a merge within the delay drops it.
                GetEngine().GetTimers().After(Lifetime(), kFoodTutorialDelay, [this] {
                    House* h = GetHouse();
                    IHouseScreens* screens = h ? h->services.screens : nullptr;
                    if (!screens) return;
                    screens->ShowFoodTutorial([screens] {
                        if (!screens->IsFoodPanelOpen()) screens->OpenFoodPanel();
                    });
                });
            }
            break;
        case Stage::ReadyToEarlyHatch:
            Play(egg, anim::HatchIdle, true);
            ShowEggUpgradeEffect();
            break;
        case Stage::EarlyHatched:
            if (baby && egg) baby->Object().SetWorldPosition(egg->Object().WorldPosition());
            Play(baby, anim::HatchSuccess, false);
            Queue(baby, anim::HatchIdle, true, 0.1f);
            DestroyOverlay(_upgradeButton);
            DestroyOverlay(_eggUpgradeParticle);
            break;
        case Stage::Upgraded:
            if (adult && egg) adult->Object().SetWorldPosition(egg->Object().WorldPosition());
            Play(adult, anim::Idle, true);
            break;
    }
}

void DevelopedStage::SetSortingOrder(int order) {
    for (auto* r : {eggSkeletonAnimation.Get(), earlyHatchedAnimation.Get(), adultSkeletonAnimation.Get()})
        if (r) r->sortingOrder = order;
}

int DevelopedStage::GetSortingOrder() {
    engine::SkeletonAnimation* look = VisibleLook();
    return look ? look->sortingOrder : 0;
}

// ---- effects ----------------------------------------------------------------------------------

core::Vec3 DevelopedStage::EffectPoint() const { return Object().WorldPosition() + core::Vec3{0, kEffectHeight, -1}; }

engine::ObjectRef DevelopedStage::CreateEffect(const char* name, core::Vec3 position, int sortingOrder, bool looping) {
    engine::ParticleEffectDef def;
    def.sortingOrder = sortingOrder;
    def.looping = looping;
    def.burst = looping ? 0 : 12;
    def.rate = looping ? 6 : 0;
    def.duration = looping ? 1 : 0.1f;
    def.lifetime = {0.5f, 1.0f};
    def.speed = {1, 3};
    def.spread = 180;
    def.size = {0.25f, 0.05f};
    def.destroyWhenDone = !looping;
    engine::SceneObject& o = GetScene().CreateObject(name);
    o.SetWorldPosition(position);
    o.AddComponent<engine::ParticleEffect>(def);
    return o.Handle();
}

void DevelopedStage::ShowEggUpgradeEffect() {
    if (!_eggUpgradeParticle)
        _eggUpgradeParticle = CreateEffect("EggUpgradeParticle", EffectPoint(), GetSortingOrder() + 1, true);
    if (engine::SceneObject* o = _eggUpgradeParticle.Get()) o->SetActive(true);
}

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
        CreateEffect("EggClickParticle", EffectPoint(), GetSortingOrder() + 1, false);
        if (state.CurrentEggClicks >= kTapsToHatch) {
            state.CurrentStage = Stage::Hatched;
            const GrowFormula* formula = Formula();
            state.NeedsTimer = formula ? static_cast<float>(formula->NextNeedTime) : 50.0f;
            state.CurrentNeed = Need::Hungry;
            if (sounds) sounds->PlaySound(SoundType::EggCrackedCharacterRevealed);
        }
        UpdateVisualStage();
        return;
    }
    AnimalInteractionObject* item = CurrentInteractionObject.Get();
    if (!item || item->needType != state.CurrentNeed) return;
    switch (state.CurrentNeed) {
        case Need::Bored:
            OfferVideo(AdSource::SpeedUpBored);
            break;
        case Need::Sleepy:
            OfferVideo(AdSource::SpeedUpSleep);
            break;
        case Need::Bathtub:
            OfferVideo(AdSource::SpeedUpBathtub);
            break;
        case Need::Toilet:
            OfferVideo(AdSource::SpeedUpToilet);
            break;
        case Need::Hungry:
        case Need::Unknown:
            break;
    }
}

bool DevelopedStage::FeedAnimal() {
    House* house = GetHouse();
    ISoundPlayer* sounds = house ? house->services.sounds : nullptr;
    engine::SkeletonAnimation* egg = eggSkeletonAnimation.Get();
    if (state.CurrentStage == Stage::Hatched) {
        if (!Plays(egg, anim::HatchHungry)) return false;
        ++state.CurrentEggFeeds;
        Play(egg, anim::HatchEat, false);
        if (sounds) sounds->PlaySound(SoundType::CharacterChewFood);
        if (state.CurrentEggFeeds >= kFeedsToBeReady) {
            Queue(egg, anim::HatchIdle, true);
            state.CurrentNeed = Need::Unknown;
            state.NeedsTimer = 0;
            UpgradeToReadyToEarlyHatch();
        } else {
            Queue(egg, anim::HatchSleepy, false);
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
    if (!_upgradeButton && house) _upgradeButton = house->CreateUpgradeButtonPanel(*this);
    state.CurrentStage = Stage::ReadyToEarlyHatch;
    ShowEggUpgradeEffect();
    if (house && house->services.sounds) house->services.sounds->PlaySound(SoundType::CharacterJumpFromNest);
}

void DevelopedStage::UpgradeToEarlyHatchedStage() {
    // Only an egg that is ready: a second press cannot pay twice.
    if (state.CurrentStage != Stage::ReadyToEarlyHatch) return;
    House* house = GetHouse();
    OnDrop(nullptr);
    if (GrowingAnimal* animal = Animal())
        if (HouseNest* nest = animal->HouseNest.Get()) nest->SetAnimal(nullptr);
    state.CurrentStage = Stage::EarlyHatched;
    UpdateVisualStage();
    CreateEffect("CoinExplosionParticle", EffectPoint(), GetSortingOrder() + 1, false);
    if (!house) return;
    house->AddCurrency(CurrencyType::Coins, kEarlyHatchCoins, CurrencySources::animal_levelup,
                       {CurrencyAnimationType::FlyTo, Object().WorldPosition(), 3});
    if (IHouseScreens* screens = house->services.screens; screens && screens->IsFoodPanelOpen())
        screens->CloseFoodPanel();
    if (AnalyticsManager* analytics = AnalyticsManager::Instance(GetScene()); analytics && Formula())
        analytics->LogAnimalHatched(Formula()->Name());
}

void DevelopedStage::UpgradeToAdultStage() {
    const Stage old = state.CurrentStage;
    state.CurrentStage = Stage::Upgraded;
    UpdateVisualStage();
    if (ToInt(old) <= ToInt(Stage::ReadyToEarlyHatch)) {
        OnDrop(nullptr);
        if (GrowingAnimal* animal = Animal())
            if (HouseNest* nest = animal->HouseNest.Get()) nest->SetAnimal(nullptr);
    }
    if (!EggTimerExpired()) state.EggHatchTime = GetEngine().GetClock().UtcNow();
    DestroyOverlay(_panelEggClick);
    DestroyOverlay(_eggUpgradeParticle);
    DestroyOverlay(_upgradeButton);
}

void DevelopedStage::OnRewardedVideoFinish() {
    if (!EggTimerExpired()) {
        state.EggHatchTime = GetEngine().GetClock().UtcNow();
        return;
    }
    AnimalInteractionObject* item = CurrentInteractionObject.Get();
    if (!item) return;
    const Need need = item->needType;
    item->SetAnimal(nullptr);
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

void DevelopedStage::GenerateNextNeed() {
    if (state.CurrentStage == Stage::Hatched) {
        state.CurrentNeed = Need::Hungry;
        return;
    }
    // A bag emptied by a one-need room is refilled, so that its need keeps coming back.
    if (_availableNeeds.empty()) LoadAvailableNeeds();
    if (_availableNeeds.size() >= 2) {
        auto i = static_cast<std::size_t>(GetEngine().GetRandom().Range(0, static_cast<int>(_availableNeeds.size())));
        state.CurrentNeed = _availableNeeds[i];
        _availableNeeds.erase(_availableNeeds.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (_availableNeeds.size() == 1) {
        const Need taken = _availableNeeds.front();
        state.CurrentNeed = taken;
        LoadAvailableNeeds();
        if (auto it = std::find(_availableNeeds.begin(), _availableNeeds.end(), taken); it != _availableNeeds.end())
            _availableNeeds.erase(it);
    }
}

void DevelopedStage::RewardPlayerForTakingCare() {
    House* house = GetHouse();
    if (!house) return;
    const core::Ticks now = GetEngine().GetClock().UtcNow();
    const bool metWhileAway =
        state.NeedsFullfillTimer != 0 && now - state.NeedsFullfillTimer >= core::SecondsToTicks(kOfflineRewardSeconds);
    const core::Vec3 pos = Object().WorldPosition();
    if (metWhileAway) {
        house->AddCurrency(CurrencyType::Energy, 1, CurrencySources::animal_taking_care,
                           {CurrencyAnimationType::Pop, pos, 1});
        return;
    }
    CreateEffect("EnergyExplosionParticle", pos, GetSortingOrder() + 1, false);
    house->AddCurrency(CurrencyType::Energy, 1, CurrencySources::animal_taking_care,
                       {CurrencyAnimationType::FlyTo, pos + core::Vec3{0, kEnergyFlyHeight, 0}, 1});
}

// ---- picking up and dropping ------------------------------------------------------------------

bool DevelopedStage::CanPickup() {
    if (LooksLikeAnEgg(state.CurrentStage)) return false;
    if (auto* item = CurrentInteractionObject.Get()) {
        bool serving = item->needType != Need::Unknown && item->needType == state.CurrentNeed;
        if (serving && state.NeedsFullfillTimer > GetEngine().GetClock().UtcNow()) return false;
    }
    return true;
}

void DevelopedStage::OnPickup() {
    if (auto* item = CurrentInteractionObject.Get()) item->SetAnimal(nullptr);
}

void DevelopedStage::OnDrop(ISelectable* hovered) {
    _dropSpeed = kDragDropSpeed;
    if (auto* item = dynamic_cast<AnimalInteractionObject*>(hovered);
        item && !item->CurrentAnimal() && item->state.IsReady) {
        item->SetAnimal(this);
        const core::Ticks now = GetEngine().GetClock().UtcNow();
        const GrowFormula* formula = Formula();
        if (item->needType == state.CurrentNeed) {
            const int stay = formula ? formula->NeedsFullfillTime : 180;
            state.NeedsFullfillTimer = core::AddTicks(now, core::SecondsToTicks(stay));
            if (AnalyticsManager* analytics = AnalyticsManager::Instance(GetScene())) analytics->LogItemUsed(item);
        } else {
            state.NeedsFullfillTimer = core::AddTicks(now, core::kTicksPerSecond);
        }
        return;
    }
    core::Vec3 p = Object().WorldPosition();
    if (_roomData && !IsPointOnGround(p, *_roomData))
        SetTargetPos(GetClosestGroundPoint(p, *_roomData));
    else
        SetTargetPos(p);
}

}  // namespace game
