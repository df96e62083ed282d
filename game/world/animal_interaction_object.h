#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/object_ref.h"
#include "game/world/savable_object.h"

namespace game {

class DevelopedStage;

// An item an animal can sit on to have a need met (couch, toilet, bathtub...). While seated the
// animal is drawn from the item's order and pulled towards the item's seat.
class AnimalInteractionObject : public SavableObject {
public:
    core::Vec3 animalPos;  // the seat, in the item's local space
    Need needType = Need::Unknown;
    // What a seated baby or adult plays here while its need is served.
    std::vector<std::string> animalEarlyHatchAnimationName;
    std::vector<std::string> animalAdultHatchAnimationName;
    int animalSortingOrder = 10;
    // VisibleOutsideMask: a seated animal is drawn only outside the item's mask, a rectangle of
    // `maskSize` around `maskOffset` in the item's space (the front of a tub it sits in).
    enum class MaskInteraction : std::int32_t { None = 0, VisibleOutsideMask = 1 };
    MaskInteraction spriteMaskInteraction = MaskInteraction::None;
    core::Vec2 maskOffset, maskSize;
    // The mask in world units; nothing when the item does not mask.
    std::optional<engine::DrawRect> MaskRect() const;

    // Unseats the previous animal cleanly, then seats `animal` (or nobody).
    void SetAnimal(DevelopedStage* animal);
    DevelopedStage* CurrentAnimal() const { return _currentAnimal.Get(); }

    void Start() override;
    void Update() override;
    // Called every frame by a seated animal whose need this item serves.
    virtual void PlayAnimalAnimation();

protected:
    virtual void OnAnimalSet(DevelopedStage* /*animal*/) {}

private:
    engine::Ref<DevelopedStage> _currentAnimal;
};

}  // namespace game
