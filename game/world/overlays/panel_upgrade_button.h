#pragma once
#include <utility>

#include "engine/scene/behaviour.h"
#include "engine/scene/object_ref.h"

namespace engine {
class UIButton;
}

namespace game {

class DevelopedStage;

// The button over an egg that has eaten twice: pressed, the baby hatches early. It grows in over
// the egg while the egg waits, and on the very first egg an arrow points at it.
class PanelUpgradeButton : public engine::Behaviour {
public:
    explicit PanelUpgradeButton(engine::Ref<DevelopedStage> owner) : animal(std::move(owner)) {}

    static constexpr float kAboveAnimal = 3.3f;

    engine::Ref<engine::UIButton> upgradeButton;
    engine::ObjectRef tutorialArrow;
    engine::Ref<DevelopedStage> animal;

    int ExecutionOrder() const override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::uint64_t _clickToken = 0;
};

}  // namespace game
