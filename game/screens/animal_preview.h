#pragma once
#include "engine/scene/object_ref.h"

namespace engine {
class SceneObject;
}

namespace game {

struct GrowFormula;

// The look of a kind a screen shows: in the egg, as a baby, as an adult.
enum class PreviewLook { Egg, Baby, Adult };

// A picture of `formula`'s look that fills `parent` (scaled by `scale` about its middle), drawn in
// the parent's canvas and taking no touches. The caller owns it; it goes with its parent.
engine::ObjectRef CreateAnimalPreview(engine::SceneObject& parent, const GrowFormula& formula, PreviewLook look,
                                      float scale = 1);

}  // namespace game
