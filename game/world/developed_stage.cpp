/*
 * Runs one animal's visible life from egg to adult, with the saved state as its source. Start
 * fills in the hatch time, creates the shadow and overlays, loads the needs and then calls
 * UpdateVisualStage, which turns the stage, click count and feed count into an active look and its
 * animations. The overlays are held by references that can become empty, so each use checks them
 * first. OnDestroy frees the seat and nest and removes the overlays, the effect and the shadow.
 */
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

int DevelopedStage::ExecutionOrder() const { return kAnimalsOrder; }

// Looked up afresh on each call and null when the scene has no house; the callers here test for
// that.
House* DevelopedStage::GetHouse() const { return GetScene().Services().Get<House>().Get(); }

const GrowFormula* DevelopedStage::Formula() const { return Animal() ? Animal()->Formula : nullptr; }

bool DevelopedStage::IsVisible(const engine::Ref<engine::SkeletonAnimation>& look) const {
    return look && look->Object().ActiveInHierarchy();
}

// A look under an inactive parent does not count, so the result is null while the whole animal is
// hidden.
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
    // Zero means the hatch time was never set. A time already in the state is kept, so starting
    // the stage again does not restart the egg's countdown.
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
    // Comes after the hatch time is filled in: an egg still at 0 would count as expired and jump
    // when it should idle.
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
    // The shadow is not a child of the stage and does not inherit its size, so the world scale is
    // copied once here.
    _shadowScale = {s.x, s.y, 1};
    _shadowColor = sprite.color;
    shadow.SetWorldPosition(Object().WorldPosition() + _shadowOffset);
    shadow.SetLocalScale(_shadowScale);
    shadow.SetActive(false);
    _shadow = shadow.Handle();
}

// Accepts an empty reference or one whose object is already gone. The reset lets later checks such
// as the one for the click panel see that nothing is there.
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
    // The shadow is a sibling of the stage, so destroying the stage's own object would not take it
    // along.
    for (engine::ObjectRef* o :
         {&_timerPanel, &_emoticonsPanel, &_upgradeButton, &_panelEggClick, &_eggUpgradeParticle, &_shadow})
        DestroyOverlay(*o);
}

// ---- looks ------------------------------------------------------------------------------------

bool DevelopedStage::EggTimerExpired() const { return state.EggHatchTime - GetEngine().GetClock().UtcNow() <= 0; }

// Egg and baby must be playing one exact animation, while for the adult any name containing
// "Eating" counts. A hidden look is ignored even if its last animation was a meal.
bool DevelopedStage::IsPlayingEatingAnimation() const {
    if ((IsVisible(eggSkeletonAnimation) && Plays(eggSkeletonAnimation.Get(), anim::HatchEat)) ||
        (IsVisible(earlyHatchedAnimation) && Plays(earlyHatchedAnimation.Get(), anim::HatchEat)))
        return true;
    return IsVisible(adultSkeletonAnimation) &&
           adultSkeletonAnimation->State().CurrentName().find("Eating") != std::string::npos;
}

// Switches the looks on or off first, then starts the animations for the stage. The order matters
// because the upgrade effect takes its sorting order from the look that is visible by then.
void DevelopedStage::UpdateVisualStage() {
    engine::SkeletonAnimation* egg = eggSkeletonAnimation.Get();
    engine::SkeletonAnimation* baby = earlyHatchedAnimation.Get();
    engine::SkeletonAnimation* adult = adultSkeletonAnimation.Get();
    const Stage stage = state.CurrentStage;
    if (egg) egg->Object().SetActive(LooksLikeAnEgg(stage));
    if (baby) baby->Object().SetActive(stage == Stage::EarlyHatched);
    if (adult) adult->Object().SetActive(stage == Stage::Upgraded);
    House* house = GetHouse();
    // Being true also proves that the house exists, which the click panel branch below relies on
    // when it uses the pointer unchecked.
    const bool onlyAnimal = house && house->AnimalCount() == 1;

    switch (stage) {
        case Stage::Egg:
            switch (state.CurrentEggClicks) {
                case 0:
                    // The hatch moment itself counts as expired, since a difference of 0 is
                    // enough.
                    if (EggTimerExpired()) {
                        Play(egg, anim::EggJump, false);
                        // The random value is drawn anew for each expired egg, so eggs that ran
                        // out together need not queue their loops alike.
                        Queue(egg, anim::EggJump, true, GetEngine().GetRandom().Range(0.0f, 1.0f));
                    } else {
                        Play(egg, anim::EggIdle, true);
                    }
                    // The panel is a hint for a player's sole animal. Checking the reference keeps
                    // a second call from creating another one.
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
                // Three clicks or more stay on the third crack; the fourth belongs to the Hatched
                // stage.
                default:
                    Play(egg, anim::EggCrack3, false);
                    Queue(egg, anim::EggCrack3Jump, true);
                    break;
            }
            break;
        case Stage::Hatched:
            // An animal that has been fed once skips the hatching sequence and the food tutorial
            // and goes straight to its hungry loop.
            if (state.CurrentEggFeeds >= 1) {
                Play(egg, anim::HatchHungry, true);
                break;
            }
            // Crack and success play once each, then the hungry loop stays. An unfed animal goes
            // through this again whenever its looks are updated, also after Start.
            Play(egg, anim::EggCrack4, false);
            Queue(egg, anim::HatchSuccess, false);
            Queue(egg, anim::HatchHungry, true);
            if (onlyAnimal) {
                // Bound to this animal: a merge within the delay drops it.
                GetEngine().GetTimers().After(Lifetime(), kFoodTutorialDelay, [this] {
                    // House and screens are looked up when the delay ends, not when it is set, as
                    // either may be missing by then.
                    House* h = GetHouse();
                    IHouseScreens* screens = h ? h->services.screens : nullptr;
                    if (!screens) return;
                    // The player may close the tutorial much later, so the callback holds a
                    // reference that turns empty with the house and not a raw pointer.
                    engine::Ref<House> home = engine::MakeRef(h);
                    screens->ShowFoodTutorial([home] {
                        if (House* target = home.Get(); target && !target->IsFoodPanelOpen()) target->OpenFoodPanel();
                    });
                });
            }
            break;
        case Stage::ReadyToEarlyHatch:
            Play(egg, anim::HatchIdle, true);
            ShowEggUpgradeEffect();
            break;
        case Stage::EarlyHatched:
            // The egg has just been deactivated but keeps its position, so the baby appears where
            // the egg stood.
            if (baby && egg) baby->Object().SetWorldPosition(egg->Object().WorldPosition());
            Play(baby, anim::HatchSuccess, false);
            Queue(baby, anim::HatchIdle, true, 0.1f);
            // The upgrade button and glow belong to the ready stage that ends here. Both calls do
            // nothing if that stage was never shown in this session.
            DestroyOverlay(_upgradeButton);
            DestroyOverlay(_eggUpgradeParticle);
            break;
        case Stage::Upgraded:
            // The position comes from the egg again, not from the baby look.
            if (adult && egg) adult->Object().SetWorldPosition(egg->Object().WorldPosition());
            Play(adult, anim::Idle, true);
            break;
    }
}

// Hidden looks get the order too, so an animal that changes stage while seated keeps its place in
// the drawing order.
void DevelopedStage::SetSortingOrder(int order) {
    for (auto* r : {eggSkeletonAnimation.Get(), earlyHatchedAnimation.Get(), adultSkeletonAnimation.Get()})
        if (r) r->sortingOrder = order;
}

void DevelopedStage::SetMasked(bool masked) {
    _masked = masked;
    const AnimalInteractionObject* item = CurrentInteractionObject.Get();
    // The rectangle is worked out once, in world units, and copied to all the looks. Unmasking, or
    // having no item, gives an empty value that clears the mask.
    std::optional<engine::DrawRect> mask = masked && item ? item->MaskRect() : std::nullopt;
    for (auto* r : {eggSkeletonAnimation.Get(), earlyHatchedAnimation.Get(), adultSkeletonAnimation.Get()})
        if (r) r->maskOutside = mask;
}

int DevelopedStage::GetSortingOrder() {
    engine::SkeletonAnimation* look = VisibleLook();
    // With no visible look the answer is 0, the same as for a look whose order really is 0.
    return look ? look->sortingOrder : 0;
}

engine::ObjectRef DevelopedStage::GetEggUIPreviewObject(std::string_view initialAnimation) {
    return UIPreview(eggSkeletonAnimation, initialAnimation);
}

engine::ObjectRef DevelopedStage::GetEearlyHatchUIPreviewObject(std::string_view initialAnimation) {
    return UIPreview(earlyHatchedAnimation, initialAnimation);
}

engine::ObjectRef DevelopedStage::GetAdultUIPreviewObject(std::string_view initialAnimation) {
    return UIPreview(adultSkeletonAnimation, initialAnimation);
}

// Builds a separate screen-space object from the look's skeleton data, with its present skin and
// colour, looping the given animation. The stage keeps no reference to it, so OnDestroy does not
// remove it and the caller has to look after the handle. A missing look, or one without data,
// gives an empty handle.
engine::ObjectRef DevelopedStage::UIPreview(const engine::Ref<engine::SkeletonAnimation>& look,
                                            std::string_view initialAnimation) {
    engine::SkeletonAnimation* source = look.Get();
    if (!source || !source->HasData()) return {};
    engine::SkeletonAnimationDef def;
    def.data = source->GetSkeleton().SharedData();
    def.skin = source->GetSkeleton().SkinName();
    def.space = engine::DrawSpace::Screen;
    def.color = source->color;
    def.animation = std::string(initialAnimation);
    def.loop = true;
    engine::SceneObject& preview =
        GetScene().CreateObject(Object().Parent() ? Object().Parent()->Name() + " preview" : "Preview");
    preview.AddComponent<engine::SkeletonAnimation>(def);
    return preview.Handle();
}

// ---- effects ----------------------------------------------------------------------------------

core::Vec3 DevelopedStage::EffectPoint() const { return Object().WorldPosition() + core::Vec3{0, kEffectHeight, -1}; }

engine::ObjectRef DevelopedStage::CreateEffect(std::string_view name, core::Vec3 position, int sortingOrder) {
    House* house = GetHouse();
    return house ? house->CreateEffect(name, position, sortingOrder) : engine::ObjectRef();
}

void DevelopedStage::ShowEggUpgradeEffect() {
    // An effect that still exists is reused. A new one is drawn one step above the look: order 10
    // gives 11.
    if (!_eggUpgradeParticle)
        _eggUpgradeParticle = CreateEffect("eggUpgradeParticle", EffectPoint(), GetSortingOrder() + 1);
    // The reference is checked again because without a house CreateEffect returns an empty one.
    if (engine::SceneObject* o = _eggUpgradeParticle.Get()) o->SetActive(true);
}

}  // namespace game
