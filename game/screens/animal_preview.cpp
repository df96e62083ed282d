#include "game/screens/animal_preview.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/world/grow_formula.h"

namespace game {

engine::ObjectRef CreateAnimalPreview(engine::SceneObject& parent, const GrowFormula& formula, PreviewLook look,
                                      float scale) {
    const AnimalTemplate& t = formula.Template;
    const SpriteArt& art = look == PreviewLook::Egg ? t.egg : look == PreviewLook::Baby ? t.baby : t.adult;
    engine::SceneObject& preview = parent.GetScene().CreateObject("Preview", &parent);
    // The picture keeps its own shape inside the parent's authored size.
    auto& rect = preview.AddComponent<engine::RectTransform>();
    const auto* slot = parent.GetComponent<engine::RectTransform>();
    const core::Vec2 room = slot ? slot->sizeDelta : core::Vec2{100, 100};
    const float aspect = art.size.y > 0 ? art.size.x / art.size.y : 1;
    const float width = std::min(room.x, room.y * aspect);
    rect.sizeDelta = {width, aspect > 0 ? width / aspect : room.y};
    engine::UIImageDef def;
    def.image = art.image;
    def.raycastTarget = false;
    preview.AddComponent<engine::UIImage>(def);
    preview.SetLocalScale({scale, scale, 1});
    return preview.Handle();
}

}  // namespace game
