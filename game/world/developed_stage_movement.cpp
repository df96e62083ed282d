/*
 * Runs the animal's frame and its picking up and dropping. OnDrop either seats the animal on an
 * item and stores the end of its stay in `state.NeedsFullfillTimer`, or gives it a walk target on
 * the floor. UpdateSeated watches that end time, rewards a met need and drops the animal again,
 * after which UpdateMovement lets it fall and wander. Needs advance in each frame, seated or not,
 * while shadow and walking belong to unseated animals past the egg stages.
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
#include "game/world/overlays/panel_house_timer.h"
#include "game/world/room_floor.h"

namespace game {
namespace anim = animal_animations;
using namespace developed_stage_detail;

// ---- the frame --------------------------------------------------------------------------------

void DevelopedStage::Update() {
    AnimalInteractionObject* item = CurrentInteractionObject.Get();
    if (item) UpdateSeated(*item);
    // Leaving the item above may have unseated it.
    const bool seated = CurrentInteractionObject.Get() != nullptr;
    const bool walks = state.CurrentStage == Stage::EarlyHatched || state.CurrentStage == Stage::Upgraded;
    if (walks && !seated) UpdateMovement();
    UpdateShadow(walks && !seated);
    // Runs after UpdateSeated, so a need met in this frame has already reset the timer and the new
    // wait starts at once.
    UpdateNeeds();
    if (!seated) UpdateDrawOrder();
    if (engine::SceneObject* panel = _timerPanel.Get())
        if (auto* timer = panel->GetComponent<PanelHouseTimer>()) timer->UpdateTimer();
    // The egg's look is refreshed when its timer runs out; the check for the idle animation limits
    // this to an egg still shown as waiting.
    if (state.CurrentStage == Stage::Egg && EggTimerExpired() && Plays(eggSkeletonAnimation.Get(), anim::EggIdle))
        UpdateVisualStage();
}

void DevelopedStage::UpdateSeated(AnimalInteractionObject& item) {
    if (item.needType == state.CurrentNeed)
        item.PlayAnimalAnimation();
    else if (IsVisible(adultSkeletonAnimation))
        Play(adultSkeletonAnimation.Get(), anim::Idle, false);

    // An item without a need holds the animal with no time limit. The end is an absolute UTC time,
    // so a stay also runs out while the game is closed and is settled in the first frame after
    // loading.
    if (item.needType == Need::Unknown || GetEngine().GetClock().UtcNow() < state.NeedsFullfillTimer) return;
    if (item.needType == state.CurrentNeed) {
        if (ISoundPlayer* s = GetHouse() ? GetHouse()->services.sounds : nullptr; s && item.needType == Need::Toilet)
            s->PlaySound(SoundType::CreatureFinishInToilet, false, 0, Object().WorldPosition());
        state.CurrentNeed = Need::Unknown;
        // Reads NeedsFullfillTimer, so it has to come before the reset on the next line.
        RewardPlayerForTakingCare();
        state.NeedsFullfillTimer = 0;
        state.NeedsTimer = 0;
    }
    // Also reached when the item does not match the need: the animal then leaves without a reward
    // and keeps its need.
    LeaveItemAfterStay();
}

void DevelopedStage::LeaveItemAfterStay() {
    if (AnimalInteractionObject* item = CurrentInteractionObject.Get()) item->SetAnimal(nullptr);
    DropInPlace(kLeaveDropSpeed);
    PlayLeaveAnimations();
}

void DevelopedStage::DropInPlace(float speed) {
    OnDrop(nullptr);
    // Set after OnDrop, which writes the faster speed for a drop by hand.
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
    // Compared as an ISelectable pointer, because with two base classes that part of the object
    // may have a different address. Without an input service nothing counts as dragged.
    return input && input->Selected() == static_cast<const ISelectable*>(this);
}

float DevelopedStage::FloorTopAt(float x) const {
    constexpr float kHigh = 1e6f;
    // Without a room the result is so high that the callers' std::min leaves their own y
    // unchanged.
    return _roomData ? GetHighestGroundPoint({x, kHigh, 0}, *_roomData).y : kHigh;
}

// The cases exclude each other in order: dragged, falling, rising to the floor, eating, walking.
// An early return also pauses the movement pattern's timer.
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
    // The band keeps an animal at the floor's edge from switching between falling and walking:
    // with the floor's top at 2.0 it still walks at 2.05 but falls from 2.2.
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
    // Caps only the local copy at the floor's height above the current x, so that a target further
    // up a slope does not lead the animal off the ground.
    target.y = std::min(target.y, FloorTopAt(pos.x));
    // Arrival counts from one unit away, so a new goal is chosen before the animal comes to a
    // stop. Without ground colliders it keeps the old target.
    if (core::Distance(pos, target) < kNewTargetDistance && !_roomData->groundColliders.empty()) {
        const core::Box2& floor = _roomData->groundColliders.front();
        core::Random& random = GetEngine().GetRandom();
        float x = random.Range(floor.Left(), floor.Right());
        float y = random.Range(floor.Bottom(), floor.Top());
        // The box may reach above the walkable surface: a random y of 2.8 where the floor's top is
        // 2.4 becomes 2.4.
        SetTargetPos({x, std::min(y, FloorTopAt(x)), 0});
        target = _targetPos;
    }

    state.MovementPatternTimer -= dt;
    // A new animal's timer starts at zero, so its first walking frame already draws a pattern,
    // which then holds for 5 to 10 seconds.
    if (state.MovementPatternTimer < 0) {
        core::Random& random = GetEngine().GetRandom();
        auto pattern = static_cast<MovementPattern>(random.Range(0, kMovementPatternCount));
        // Only the adult has a running animation here, so a baby that draws `run` walks instead.
        if (pattern == MovementPattern::run && !adult) pattern = MovementPattern::Walk;
        state.CurrentMovementPattern = pattern;
        state.MovementPatternTimer = random.Range(movementPatternDeltaMin, movementPatternDeltaMax);
    }

    // Stays zero for Idle: the animal keeps its place but still turns towards its target.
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
            // Hunger and sleepiness take over at once, whereas plain idling waits for a one-time
            // Jump or GrabDrop to finish, such as the jump after leaving an item.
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
    // The absolute value comes first so that the sign does not flip in every frame: a scale of 2
    // or -2 becomes 2 for a target on the left and -2 otherwise.
    scale.x = target.x < pos.x ? std::fabs(scale.x) : -std::fabs(scale.x);
    Object().SetLocalScale(scale);
}

// Pins the shadow to the ground nearest to the animal, and fades and widens it with the distance
// between them.
void DevelopedStage::UpdateShadow(bool visible) {
    engine::SceneObject* shadow = _shadow.Get();
    if (!shadow) return;
    if (shadow->ActiveSelf() != visible) shadow->SetActive(visible);
    if (!visible || !_roomData) return;
    const core::Vec3 lifted = Object().WorldPosition() + _shadowOffset;
    const core::Vec3 floor = GetClosestGroundPoint(lifted, *_roomData);
    shadow->SetWorldPosition(floor);
    // At the default reach of 10, an animal 5 units up gives 0.5: half the opacity and twice the
    // size.
    const float t = core::Distance(core::Vec2{lifted.x, lifted.y}, core::Vec2{floor.x, floor.y}) / _shadowMaxDistance;
    if (auto* sprite = shadow->GetComponent<engine::SpriteRenderer>()) {
        // Starts again from the stored colour each frame; fading the current one would add up
        // until the shadow vanished.
        sprite->color = _shadowColor;
        sprite->color.a = _shadowColor.a * (1 - core::Clamp01(t));
    }
    // Lifted as far as the fade reaches, the shadow is gone; its scale stays finite and positive.
    shadow->SetLocalScale(t < 1 ? _shadowScale * (1 / (1 - t)) : _shadowScale);
}

// NeedsTimer measures the time since the last need was met. With a wait of 50, the need is forced
// to Unknown at 49.9 and drawn at 50.1, then kept until something clears it. Code that sets a need
// directly must therefore raise the timer too, as OnClick does on hatching.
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
    // A height of 1.25 gives order -125 and 0.5 gives -50, so the lower animal has the higher
    // order.
    SetSortingOrder(-static_cast<int>(std::nearbyint(y * 100.0f)));
}

// ---- picking up and dropping ------------------------------------------------------------------

bool DevelopedStage::CanPickup() {
    if (LooksLikeAnEgg(state.CurrentStage)) return false;
    if (auto* item = CurrentInteractionObject.Get()) {
        bool serving = item->needType != Need::Unknown && item->needType == state.CurrentNeed;
        // A stay that serves the current need cannot be interrupted by hand; an animal on any
        // other item, or one whose time is up, can be taken.
        if (serving && state.NeedsFullfillTimer > GetEngine().GetClock().UtcNow()) return false;
    }
    return true;
}

void DevelopedStage::OnPickup() {
    // Frees the item for others. The old end time stays in the state, and the next drop on an item
    // overwrites it.
    if (auto* item = CurrentInteractionObject.Get()) item->SetAnimal(nullptr);
}

void DevelopedStage::OnDrop(ISelectable* hovered) {
    _dropSpeed = kDragDropSpeed;
    // The cast yields null for a null or different target, so OnDrop(nullptr) goes straight to the
    // floor branch, as does a drop on an occupied or unready item.
    if (auto* item = dynamic_cast<AnimalInteractionObject*>(hovered);
        item && !item->CurrentAnimal() && item->state.IsReady) {
        item->SetAnimal(this);
        const core::Ticks now = GetEngine().GetClock().UtcNow();
        const GrowFormula* formula = Formula();
        if (item->needType == state.CurrentNeed) {
            // Without a formula a matching stay lasts 180 seconds.
            const int stay = formula ? formula->NeedsFullfillTime : 180;
            state.NeedsFullfillTimer = core::AddTicks(now, core::SecondsToTicks(stay));
            if (AnalyticsManager* analytics = AnalyticsManager::Instance(GetScene())) analytics->LogItemUsed(item);
        } else {
            // On an item for a different need the animal sits for one second before UpdateSeated
            // puts it down.
            state.NeedsFullfillTimer = core::AddTicks(now, core::kTicksPerSecond);
        }
        return;
    }
    core::Vec3 p = Object().WorldPosition();
    // Dropped in the air, the animal aims for the nearest ground; on the ground it aims for its
    // own place, which counts as reached and makes UpdateMovement choose a new goal.
    if (_roomData && !IsPointOnGround(p, *_roomData))
        SetTargetPos(GetClosestGroundPoint(p, *_roomData));
    else
        SetTargetPos(p);
}

}  // namespace game
