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
    if (std::find(names.begin(), names.end(), current) != names.end()) return;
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
    float pull = core::Clamp01(15.0f * GetEngine().GetClock().DeltaTime());
    engine::SceneObject& o = animal->Object();
    o.SetWorldPosition(core::Lerp(o.WorldPosition(), Object().LocalToWorld(animalPos), pull));
}

void AnimalInteractionObject::SetAnimal(DevelopedStage* animal) {
    if (DevelopedStage* previous = _currentAnimal.Get()) {
        previous->CurrentInteractionObject.Reset();
        // The stay ends with the seat, met or not: a later reward must not read it as a need met
        // while the game was closed.
        previous->state.NeedsFullfillTimer = 0;
    }
    _currentAnimal = engine::MakeRef(animal);
    if (animal) {
        animal->CurrentInteractionObject = engine::MakeRef(this);
        animal->SetSortingOrder(animalSortingOrder);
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
