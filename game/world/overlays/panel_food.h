#pragma once
#include <string>
#include <vector>

#include "core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object_ref.h"
#include "game/world/world_types.h"

namespace engine {
class RectTransform;
class ScrollRect;
class UIButton;
}  // namespace engine

namespace game {

class House;
class PanelFoodElement;

// The food list at the bottom of the house screen: a basket button slides the list of the current
// room's foods up ("Show") and down ("Hide"); a ready food is dragged out of it onto an animal.
// The attention mark on the basket says a food of this room is ready.
class PanelFood : public engine::Behaviour {
public:
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kShownY = -24;   // canvas pixels from the bottom edge
    static constexpr float kHiddenY = 300;  // below the screen

    engine::Ref<engine::UIButton> buttonFood;
    engine::Ref<engine::RectTransform> list;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> viewport;  // its edges are the borders of the visible list
    std::vector<engine::Ref<PanelFoodElement>> foodElements;
    engine::ObjectRef collectFoodTarget;  // where picked fruits fly to
    engine::ObjectRef exclamationMark;
    // The food being dragged, or none.
    engine::Ref<PanelFoodElement> Selected;

    int ExecutionOrder() const override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    void Show();
    void Hide();
    void HideImmedietally();
    // Shown, slid all the way up, and not moving.
    bool IsFoodPanelOpened() const;
    // "Show" or "Hide".
    const std::string& CurrentState() const { return _state; }
    // The visible part of the list, in canvas pixels: [left, right].
    core::Vec2 Borders() const;

    // One element per food of the room, in the content's order, made from the house's views.
    void AddFoods(House& house, FormulaRarity room, const std::vector<FoodType>& foods);

private:
    void Toggle();
    void Place();

    std::string _state = "Hide";
    float _progress = 1;  // of the current state's slide, 0..1
    std::uint64_t _clickToken = 0;
};

}  // namespace game
