#pragma once
#include "engine/effects/particle_effect.h"
#include "game/world/items/seat_item.h"

namespace game {

// The bathtub: a splash when an animal is dropped in, the shower running and bubbles rising while
// its bath need is served.
class HouseBathtub : public SeatItem {
public:
    bool playDroppedInWaterSound = true;
    SoundType showerSoundType = SoundType::ShowerWaterRunningLoopDaycare;
    engine::Ref<engine::ParticleEffect> particles;

    void Awake() override;
    void Update() override;
    void PlayAnimalAnimation() override;

    std::string SelectableClassName() const override { return "HouseBathtub"; }

protected:
    void OnAnimalSet(DevelopedStage* animal) override;
};

}  // namespace game
