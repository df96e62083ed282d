#pragma once
#include <string>
#include <vector>

#include "engine/scene/object_ref.h"
#include "game/world/savable_object.h"

namespace game {

class DevelopedStage;

// An item an animal can sit on to have a need met (couch, toilet, bathtub...).
class AnimalInteractionObject : public SavableObject {
public:
    core::Vec3 animalPos;
    Need needType = Need::Unknown;
    int animalSortingOrder = 10;

    // Unseats the previous animal cleanly, then seats `animal` (or nobody).
    void SetAnimal(DevelopedStage* animal);
    DevelopedStage* CurrentAnimal() const { return _currentAnimal.Get(); }

    void Start() override;

protected:
    virtual void OnAnimalSet(DevelopedStage* /*animal*/) {}

private:
    engine::Ref<DevelopedStage> _currentAnimal;
};

}  // namespace game
