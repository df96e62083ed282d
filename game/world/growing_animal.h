#pragma once
#include <vector>

#include "core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object_ref.h"

namespace game {

struct GrowFormula;
class GrowingAnimal;
class HouseNest;
class DevelopedStage;

// One stage of an animal's growth; exactly one stage of an animal is visible at a time.
class GrowStage : public engine::Behaviour {
public:
    int StageIndex = 0;
    engine::Ref<GrowingAnimal> GrowAnimal;
};

// An animal in the house: a stack of grow stages whose last, the developed stage, is the creature
// that lives in the house. The cells of the growing screen add the earlier stages.
class GrowingAnimal : public engine::Behaviour {
public:
    std::vector<engine::Ref<GrowStage>> growStages;
    engine::Ref<GrowStage> CurrentStage;
    engine::Ref<game::HouseNest> HouseNest;
    const GrowFormula* Formula = nullptr;

    void Setup(const GrowFormula* formula, int stage, core::Vec3 position);
    void SetGrowStage(int stage);
    void SetGrownUp() { SetGrowStage(static_cast<int>(growStages.size()) - 1); }
    bool IsDeveloped() const;
    // The last grow stage if it is a developed stage, else null.
    game::DevelopedStage* DevelopedStage() const;
};

}  // namespace game
