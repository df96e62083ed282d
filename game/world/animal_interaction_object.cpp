/*
 * Seats an animal on an item and keeps the link between the two. SetAnimal releases the previous
 * animal, ties the new one to the item in both directions and then tells the subclass; Update
 * draws the seated animal towards the seat each frame. PlayAnimalAnimation chooses from the item's
 * names for the baby and adult looks.
 */
#include "game/world/animal_interaction_object.h"

#include <algorithm>

#include "engine/animation/skeleton_animation.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "game/world/developed_stage.h"

namespace game {
namespace {

// A looping pick from `names` unless the look already plays one of them; nothing for no names.
void PlayOneOf(engine::SkeletonAnimation* look, const std::vector<std::string>& names, core::Random& random) {
    if (!look || !look->Object().ActiveInHierarchy() || names.empty()) return;
    const std::string& current = look->State().CurrentName();
    // Repeated calls leave a running pick alone; without this each frame would start another
    // animation.
    if (std::find(names.begin(), names.end(), current) != names.end()) return;
    // The index relies on Range leaving out its upper bound: three names give 0, 1 or 2.
    look->Play(names[static_cast<std::size_t>(random.Range(0, static_cast<int>(names.size())))], true);
}

}  // namespace

void AnimalInteractionObject::Start() {
    SavableObject::Start();
    state.IsReady = true;
}

void AnimalInteractionObject::Update() {
    DevelopedStage* animal = _currentAnimal.Get();
    if (!animal) return;
    // The share of the remaining distance covered this frame: 0.25 at 60 frames a second. From
    // 1/15 second upward it is clamped to 1, so a slow frame lands on the seat and does not
    // overshoot.
    float pull = core::Clamp01(15.0f * GetEngine().GetClock().DeltaTime());
    engine::SceneObject& o = animal->Object();
    o.SetWorldPosition(core::Lerp(o.WorldPosition(), Object().LocalToWorld(animalPos), pull));
}

std::optional<engine::DrawRect> AnimalInteractionObject::MaskRect() const {
    if (spriteMaskInteraction == MaskInteraction::None) return std::nullopt;
    const core::Vec3 a = Object().LocalToWorld({maskOffset.x - maskSize.x / 2, maskOffset.y - maskSize.y / 2, 0});
    const core::Vec3 b = Object().LocalToWorld({maskOffset.x + maskSize.x / 2, maskOffset.y + maskSize.y / 2, 0});
    // A mirrored item swaps its corners in world space, so the smaller and larger values are
    // sorted out here.
    return engine::DrawRect{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

void AnimalInteractionObject::SetAnimal(DevelopedStage* animal) {
    if (DevelopedStage* previous = _currentAnimal.Get()) {
        if (spriteMaskInteraction != MaskInteraction::None) previous->SetMasked(false);
        previous->CurrentInteractionObject.Reset();
        // The stay ends with the seat, met or not: a later reward must not read it as a need met
        // while the game was closed.
        previous->state.NeedsFullfillTimer = 0;
    }
    _currentAnimal = engine::MakeRef(animal);
    if (animal) {
        // This link must be set before SetMasked(true), which fetches the mask rectangle through
        // it.
        animal->CurrentInteractionObject = engine::MakeRef(this);
        animal->SetSortingOrder(animalSortingOrder);
        if (spriteMaskInteraction != MaskInteraction::None) animal->SetMasked(true);
    }
    OnAnimalSet(animal);
}

void AnimalInteractionObject::PlayAnimalAnimation() {
    DevelopedStage* animal = _currentAnimal.Get();
    if (!animal) return;
    core::Random& random = GetEngine().GetRandom();
    PlayOneOf(animal->earlyHatchedAnimation.Get(), animalEarlyHatchAnimationName, random);
    PlayOneOf(animal->adultSkeletonAnimation.Get(), animalAdultHatchAnimationName, random);
}

}  // namespace game
