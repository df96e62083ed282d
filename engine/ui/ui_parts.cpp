/*
 * Sorts an object's components by interface role in one pass, so that a tree walk need not search
 * the object once per type. Single slots keep the first component of their type, while graphics
 * and handlers collect all of theirs in component order. PartsOf prefers the set held by the
 * object's RectTransform and runs the search only for an object without one.
 */
#include "engine/ui/ui_parts.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/safe_area_panel.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

UIParts FindParts(const SceneObject& object) {
    UIParts parts;
    for (const auto& component : object.Components()) {
        Behaviour* c = component.get();
        // The casts are independent rather than an else-chain, so one component can fill several
        // slots, such as a graphic that also handles the pointer.
        if (auto* rect = dynamic_cast<RectTransform*>(c); rect && !parts.rect) parts.rect = rect;
        if (auto* graphic = dynamic_cast<UIGraphic*>(c)) parts.graphics.push_back(graphic);
        if (auto* layout = dynamic_cast<LayoutGroup*>(c); layout && !parts.layout) parts.layout = layout;
        if (auto* mask = dynamic_cast<RectMask*>(c); mask && !parts.mask) parts.mask = mask;
        if (auto* safe = dynamic_cast<SafeAreaPanel*>(c); safe && !parts.safeArea) parts.safeArea = safe;
        if (auto* group = dynamic_cast<CanvasGroup*>(c); group && !parts.group) parts.group = group;
        if (auto* canvas = dynamic_cast<Canvas*>(c); canvas && !parts.canvas) parts.canvas = canvas;
        if (auto* handler = dynamic_cast<IPointerHandler*>(c)) parts.handlers.push_back(handler);
        if (auto* button = dynamic_cast<UIButton*>(c); button && !parts.button) parts.button = button;
    }
    return parts;
}

const UIParts& PartsOf(const SceneObject& object, UIParts& scratch) {
    // The result may refer to `scratch`, so the caller keeps it alive and unchanged while using
    // the reference.
    if (const auto* rect = object.GetComponent<RectTransform>()) return rect->Parts();
    scratch = FindParts(object);
    return scratch;
}

}  // namespace engine
