#pragma once
#include "engine/effects/particle_effect.h"
#include "game/world/animal_interaction_object.h"
#include "game/world/selectable.h"

namespace game {

// The bathtub: a splash when an animal is dropped in, the shower running and bubbles rising while
// its bath need is served.
class HouseBathtub : public AnimalInteractionObject, public ISelectable {
public:
    bool playDroppedInWaterSound = true;
    SoundType showerSoundType = SoundType::ShowerWaterRunningLoopDaycare;
    engine::Ref<engine::ParticleEffect> particles;

    void Awake() override;
    void Update() override;
    void PlayAnimalAnimation() override;

    bool CanPickup() override { return false; }
    void OnPickup() override {}
    void OnDrop(ISelectable*) override {}
    void OnClick() override {}
    engine::SceneObject& GetTransform() override { return Object(); }
    int GetSortingOrder() override { return 0; }
    std::string SelectableClassName() const override { return "HouseBathtub"; }

protected:
    void OnAnimalSet(DevelopedStage* animal) override;
};

}  // namespace game
