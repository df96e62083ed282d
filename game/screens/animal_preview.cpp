/*
 * Builds a picture of an animal that fits a parent rectangle, either a live rig or a still sprite.
 * CreateAnimalPreview sizes the new object and chooses between the two. When the rig has a
 * skeleton, UIAnimalPreview takes it over: Awake disables the skeleton, Update steps it by hand,
 * and Emit copies its draw items into the canvas, rescaled to the rectangle. OnDestroy removes the
 * rig along with the preview.
 */
#include "game/screens/animal_preview.h"

#include <algorithm>

#include "engine/animation/skeleton_animation.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tree.h"
#include "game/world/developed_stage.h"
#include "game/world/grow_formula.h"
#include "game/world/growing_animal.h"

namespace game {
namespace {

// Gives an empty reference when there is no animal or no developed stage; the caller then falls
// back to the still picture.
engine::ObjectRef RigOf(GrowingAnimal* animal, PreviewLook look, std::string_view animation) {
    DevelopedStage* stage = animal ? animal->DevelopedStage() : nullptr;
    if (!stage) return {};
    switch (look) {
        case PreviewLook::Egg:
            return stage->GetEggUIPreviewObject(animation);
        case PreviewLook::Baby:
            return stage->GetEearlyHatchUIPreviewObject(animation);
        case PreviewLook::Adult:
        default:
            return stage->GetAdultUIPreviewObject(animation);
    }
}

engine::SkeletonAnimation* SkeletonOf(const engine::ObjectRef& rig) {
    engine::SceneObject* o = rig.Get();
    return o ? o->GetComponent<engine::SkeletonAnimation>() : nullptr;
}

}  // namespace

engine::ObjectRef CreateAnimalPreview(engine::SceneObject& parent, const GrowFormula& formula, PreviewLook look,
                                      float scale, GrowingAnimal* animal, std::string_view animation) {
    const AnimalTemplate& t = formula.Template;
    const SpriteArt& art = look == PreviewLook::Egg ? t.egg : look == PreviewLook::Baby ? t.baby : t.adult;
    engine::SceneObject& preview = parent.GetScene().CreateObject("Preview", &parent);
    // Behind what the slot shows over it (check marks, buttons).
    preview.SetSiblingIndex(0);
    // The picture keeps its own shape inside the parent's authored size.
    auto& rect = preview.AddComponent<engine::RectTransform>();
    const auto* slot = parent.GetComponent<engine::RectTransform>();
    const core::Vec2 room = slot ? slot->sizeDelta : core::Vec2{100, 100};
    // A sprite without height counts as square, which avoids dividing by zero. In a 100 by 100
    // slot, art of 200 by 100 has aspect 2 and becomes 100 by 50, while art of 50 by 100 becomes
    // 50 by 100.
    const float aspect = art.size.y > 0 ? art.size.x / art.size.y : 1;
    const float width = std::min(room.x, room.y * aspect);
    rect.sizeDelta = {width, aspect > 0 ? width / aspect : room.y};
    // The rig is used only if it carries a skeleton, since Emit has nothing else to draw from.
    if (engine::ObjectRef rig = RigOf(animal, look, animation); SkeletonOf(rig)) {
        preview.AddComponent<UIAnimalPreview>(rig);
    } else {
        // A rig without a skeleton has no owner from here on, so it is destroyed rather than left
        // in the scene beside the picture.
        if (engine::SceneObject* o = rig.Get()) parent.GetScene().Destroy(*o);
        engine::UIImageDef def;
        def.image = art.image;
        def.raycastTarget = false;
        preview.AddComponent<engine::UIImage>(def);
    }
    preview.SetLocalScale({scale, scale, 1});
    return preview.Handle();
}

void UIAnimalPreview::Awake() {
    // Played and drawn from here, at the rectangle's place in the canvas.
    if (engine::SkeletonAnimation* skeleton = SkeletonOf(_preview)) skeleton->SetEnabled(false);
}

void UIAnimalPreview::Update() {
    if (engine::SkeletonAnimation* skeleton = SkeletonOf(_preview)) skeleton->Update();
}

void UIAnimalPreview::OnDestroy() {
    if (engine::SceneObject* o = _preview.Get()) GetScene().Destroy(*o);
    _preview.Reset();
}

void UIAnimalPreview::Emit(const engine::UIPlacement& placement, engine::UIDrawContext& context) const {
    const engine::SkeletonAnimation* skeleton = SkeletonOf(_preview);
    const engine::Rect r = placement.ScreenRect();
    if (!skeleton || r.width <= 0 || r.height <= 0) return;
    engine::DrawList rig;
    skeleton->Draw(rig);
    if (rig.Empty()) return;
    // Measured once, from the first draw that yields items, and reused for every later frame.
    if (!_bounds) {
        // Starts inside out, so the first item replaces both corners.
        engine::DrawRect b{{1e9f, 1e9f}, {-1e9f, -1e9f}};
        for (const engine::DrawItem& item : rig.Items()) {
            b.min = {std::min(b.min.x, item.position.x - item.size.x / 2),
                     std::min(b.min.y, item.position.y - item.size.y / 2)};
            b.max = {std::max(b.max.x, item.position.x + item.size.x / 2),
                     std::max(b.max.y, item.position.y + item.size.y / 2)};
        }
        _bounds = b;
    }
    const core::Vec2 extent = _bounds->max - _bounds->min;
    if (extent.x <= 0 || extent.y <= 0) return;
    // The smaller ratio keeps the whole rig inside without distortion: a 4 by 5 extent in a 100 by
    // 100 rectangle gives min(25, 20) = 20, so an item 1 unit right of the middle lands 20 right
    // of the centre.
    const float fit = std::min(r.width / extent.x, r.height / extent.y);
    const core::Vec2 middle = (_bounds->min + _bounds->max) * 0.5f;
    const core::Vec2 centre = r.Center();
    for (engine::DrawItem item : rig.Items()) {
        item.position = {centre.x + (item.position.x - middle.x) * fit, centre.y + (item.position.y - middle.y) * fit,
                         0};
        item.size = {item.size.x * fit, item.size.y * fit};
        // Multiplied, not assigned, so a piece's own transparency survives when the canvas fades.
        item.color.a *= placement.alpha;
        // The rig's own sorting values give way to the canvas's, so it stacks where this element
        // belongs.
        item.sortingLayer = context.sortingLayer;
        item.sortingOrder = context.sortingOrder;
        if (placement.clip)
            item.clip = engine::DrawRect{{placement.clip->x, placement.clip->y},
                                         {placement.clip->Right(), placement.clip->Bottom()}};
        context.out.Add(std::move(item));
    }
}

}  // namespace game
