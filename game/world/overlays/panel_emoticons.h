#pragma once
#include <array>
#include <string>
#include <utility>

#include "engine/scene/behaviour.h"
#include "engine/scene/object_ref.h"
#include "game/world/world_types.h"

namespace engine {
class UIImage;
}

namespace game {

class DevelopedStage;

// The bubble over an animal that says what it needs: it pops up two seconds after a need arises,
// beside the animal's head on the side away from its nest's wall, and shrinks away the moment
// the need is met or the animal sits where it is being met.
class PanelEmoticons : public engine::Behaviour {
public:
    explicit PanelEmoticons(engine::Ref<DevelopedStage> owner) : animal(std::move(owner)) {}

    static constexpr float kAboveAnimal = 2.3f;
    static constexpr float kBeside = 0.5f;
    static constexpr float kShowDelay = 2.0f;

    engine::Ref<engine::UIImage> imageEmoticon;
    // The picture of each need, by need (none for Unknown).
    std::array<std::string, kNeedCount> sprites{
        "", "need_hungry", "need_bored", "need_sleepy", "need_bathtub", "need_toilet"};
    engine::Ref<DevelopedStage> animal;

    int ExecutionOrder() const override;
    void Awake() override;
    void Update() override;

    // The need the bubble shows (Unknown: none).
    Need ShownNeed() const { return _shown; }
    // +1 right of the animal, -1 left.
    int Side() const;

private:
    Need _followed = Need::Unknown;  // the animal's need as last seen
    Need _shown = Need::Unknown;
    float _delay = 0;
    bool _soundPlayed = false;
};

}  // namespace game
