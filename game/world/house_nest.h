#pragma once
#include "engine/scene/object_ref.h"
#include "game/world/unique_id.h"
#include "game/world/world_types.h"

namespace game {

class GrowingAnimal;

// A nest of a room: holds one egg. Keeps no saved state of its own.
class HouseNest : public UniqueIdComponent {
public:
    FormulaRarity room = FormulaRarity::Common;
    // 1 shows the need bubble of the egg in this nest on the right, any other value on the left.
    int emoticonsPanelDirection = -1;

    // With an animal: hold it, move it to the nest and tell it its nest. With null: release the
    // held animal (if still alive) and hold nothing.
    void SetAnimal(GrowingAnimal* animal);
    // The held animal, or null (also once it has been destroyed elsewhere).
    GrowingAnimal* Animal() const;
    bool HasAnimal() const { return Animal() != nullptr; }

private:
    engine::Ref<GrowingAnimal> _animal;
};

}  // namespace game
