#pragma once
#include <string>

namespace engine {
class SceneObject;
}

namespace game {

// Everything in the house that reacts to a tap or a drag. The house's input dispatch calls these.
class ISelectable {
public:
    virtual ~ISelectable() = default;
    // True if a press starts a drag; false if the press is a tap.
    virtual bool CanPickup() = 0;
    virtual void OnPickup() = 0;
    // The drag ended; `hovered` is the topmost other selectable under the release point, or null.
    virtual void OnDrop(ISelectable* hovered) = 0;
    virtual void OnClick() = 0;
    // The object that the drag moves.
    virtual engine::SceneObject& GetTransform() = 0;
    // Of several objects under the pointer the one with the highest order is chosen.
    virtual int GetSortingOrder() = 0;
    // The run-time class name, as analytics reports a used item ("HouseToilet", "DevelopedStage").
    virtual std::string SelectableClassName() const = 0;
};

}  // namespace game
