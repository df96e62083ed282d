#pragma once
#include <optional>
#include <string_view>

#include "engine/render/draw_list.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/ui_graphic.h"

namespace engine {
class SceneObject;
}

namespace game {

class GrowingAnimal;
struct GrowFormula;

// The look of a kind a screen shows: in the egg, as a baby, as an adult.
enum class PreviewLook { Egg, Baby, Adult };

// A preview of `formula`'s look that fits `parent` (scaled by `scale` about its middle), drawn in
// the parent's canvas behind its other children and taking no touches: the animated rig of `animal` playing `animation`
// when it has one, else the kind's picture. The caller owns it; it goes with its parent.
engine::ObjectRef CreateAnimalPreview(engine::SceneObject& parent, const GrowFormula& formula, PreviewLook look,
                                      float scale = 1, GrowingAnimal* animal = nullptr,
                                      std::string_view animation = "");

// Draws an animal's interface preview (a screen-space rig, DevelopedStage's Get...UIPreviewObject)
// inside its object's rectangle, in the canvas's order, and plays it while it is shown. It owns the
// preview: the rig is not drawn or played on its own, and goes when this does.
class UIAnimalPreview : public engine::UIGraphic {
public:
    explicit UIAnimalPreview(engine::ObjectRef preview) : _preview(std::move(preview)) { raycastTarget = false; }
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Emit(const engine::UIPlacement& placement, engine::UIDrawContext& context) const override;
    bool HitTest(const engine::UIPlacement&, core::Vec2) const override { return false; }
    engine::SceneObject* Rig() const { return _preview.Get(); }

private:
    engine::ObjectRef _preview;
    // The rig's extent in its first pose, so that its breathing does not rescale it.
    mutable std::optional<engine::DrawRect> _bounds;
};

}  // namespace game
