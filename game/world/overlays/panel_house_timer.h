#pragma once
#include <string>
#include <utility>

#include "engine/scene/behaviour.h"
#include "engine/scene/object_ref.h"

namespace engine {
class UIButton;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class DevelopedStage;

// The clock over an egg that is still growing, or over an animal staying on the item that meets
// its need: the time left as "minutes:seconds", a ring that empties, and a button that offers a
// video to skip the wait.
class PanelHouseTimer : public engine::Behaviour {
public:
    explicit PanelHouseTimer(engine::Ref<DevelopedStage> owner) : animal(std::move(owner)) {}

    static constexpr float kAboveAnimal = 3.3f;

    engine::Ref<engine::UIButton> buttonAd;
    engine::Ref<engine::UIText> textTimer;
    engine::Ref<engine::UIImage> imageFill;
    engine::Ref<DevelopedStage> animal;

    int ExecutionOrder() const override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // What the view shows now; its animal calls this every frame.
    void UpdateTimer();
    void OnButtonAd();

    // "{minutes}:{seconds}" of whole seconds, without leading zeros: 125 s is "2:5".
    static std::string FormatTime(int seconds);

private:
    std::uint64_t _clickToken = 0;
};

}  // namespace game
