#pragma once
#include <array>

#include "engine/render/renderer.h"
#include "engine/scene/object_ref.h"
#include "game/world/world_types.h"

namespace game {

class DevelopedStage;

// The need bubble over an animal, until the overlay screens give it its own view: a picture per
// need (an apple for hungry, a ball for bored, a moon for sleepy, a drop for the bath, a roll for
// the toilet) that bobs gently above the animal while the need lasts.
class NeedMarker : public engine::Renderer {
public:
    static constexpr int kLayer = 50;  // above the house and its animals, below the room fade

    explicit NeedMarker(engine::Ref<DevelopedStage> animal);
    void Draw(engine::DrawList& out) const override;

private:
    engine::Ref<DevelopedStage> _animal;
    std::array<engine::ImageKey, kNeedCount> _pictures;  // by need; none for Unknown
};

}  // namespace game
