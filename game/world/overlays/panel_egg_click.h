#pragma once
#include <utility>

#include "engine/scene/behaviour.h"
#include "engine/scene/object_ref.h"

namespace game {

class DevelopedStage;

// The pointing hand beside the very first egg, showing a child where to tap.
class PanelEggClick : public engine::Behaviour {
public:
    explicit PanelEggClick(engine::Ref<DevelopedStage> owner) : animal(std::move(owner)) {}

    static constexpr float kAboveAnimal = 1.7f;
    static constexpr float kRightOfAnimal = 0.35f;

    engine::Ref<DevelopedStage> animal;

    int ExecutionOrder() const override;
    void Update() override;
};

}  // namespace game
