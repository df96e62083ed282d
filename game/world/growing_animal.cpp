/*
 * Switches an animal between its grow stages so that at most one stage object is active. Setup
 * links the stages to the animal and then hands over to SetGrowStage, while the developed-stage
 * queries look only at the last entry.
 */
#include "game/world/growing_animal.h"

#include "engine/scene/scene_object.h"
#include "game/world/developed_stage.h"

namespace game {

void GrowingAnimal::Setup(const GrowFormula* formula, int stage, core::Vec3 position) {
    Formula = formula;
    for (auto& s : growStages) {
        if (!s) continue;
        s->Object().SetLocalPosition({});
        s->GrowAnimal = engine::MakeRef(this);
        s->Object().SetActive(false);
    }
    SetGrowStage(stage);
    Object().SetWorldPosition(position);
}

void GrowingAnimal::SetGrowStage(int stage) {
    GrowStage* previous = nullptr;
    for (auto& s : growStages) {
        if (!s) continue;
        if (s->Object().ActiveSelf()) previous = s.Get();
        s->Object().SetActive(false);
    }
    // An index out of range or an empty slot leaves every stage hidden and CurrentStage unchanged.
    if (stage < 0 || stage >= static_cast<int>(growStages.size()) || !growStages[static_cast<size_t>(stage)]) return;
    GrowStage* next = growStages[static_cast<size_t>(stage)].Get();
    next->Object().SetActive(true);
    CurrentStage = engine::MakeRef(next);
    // The new stage takes over where the old one stood, so the animal does not jump.
    if (previous && previous != next) next->Object().SetLocalPosition(previous->Object().LocalPosition());
}

bool GrowingAnimal::IsDeveloped() const {
    return !growStages.empty() && growStages.back() && growStages.back()->Object().ActiveSelf();
}

DevelopedStage* GrowingAnimal::DevelopedStage() const {
    if (growStages.empty() || !growStages.back()) return nullptr;
    return dynamic_cast<game::DevelopedStage*>(growStages.back().Get());
}

}  // namespace game
