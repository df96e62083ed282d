/*
 * Writes interface trees as JSON and finds buttons in them by path or name. Both walks go depth
 * first and pass over destroyed children but keep inactive ones. For a whole scene they start from
 * the canvases UIInput lists, so a scene without a UIInput gives an empty dump and no match by
 * name.
 */
#include "engine/ui/ui_dump.h"

#include <cmath>
#include <cstdint>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_tree.h"

namespace engine {
namespace {

using platform::json::FloatValue;
using platform::json::Json;

// Whole pixels as integers, so a dump reads as it was authored.
Json Number(float v) {
    // The finite and size checks come first so that the cast cannot overflow: 120.0 becomes 120,
    // while 0.5, NaN and infinity go to FloatValue.
    if (std::isfinite(v) && std::fabs(v) < 1e9f && v == std::round(v)) return static_cast<std::int64_t>(v);
    return FloatValue(v);
}

Json Dump(const SceneObject& object) {
    Json node = Json::object();
    node["name"] = object.Name();
    node["active"] = object.ActiveSelf();
    // An object without a placement still gets a "rect", taken from a default Rect, so the key is
    // present on every node.
    const auto placement = PlacementOf(object);
    const Rect r = placement ? placement->rect : Rect{};
    node["rect"] = Json::array({Number(r.x), Number(r.y), Number(r.width), Number(r.height)});
    if (const auto* text = object.GetComponent<UIText>()) node["text"] = text->text;
    if (const auto* image = object.GetComponent<UIImage>(); image && image->fillMethod != FillMethod::None)
        node["fillAmount"] = Number(image->fillAmount);
    if (const auto* button = object.GetComponent<UIButton>()) node["interactable"] = button->interactable;
    Json children = Json::array();
    for (const SceneObject* child : object.Children())
        if (!child->IsDestroyed()) children.push_back(Dump(*child));
    if (!children.empty()) node["children"] = std::move(children);
    return node;
}

// Canvases in drawing order: the reverse of top-most first.
std::vector<Canvas*> DrawingOrder(const Scene& scene) {
    // Find, unlike Of, does not create the service, so looking at a scene leaves it unchanged.
    const UIInput* input = UIInput::Find(scene);
    if (!input) return {};
    auto canvases = input->CanvasesTopFirst();
    return {canvases.rbegin(), canvases.rend()};
}

UIButton* FindByName(const SceneObject& object, std::string_view name) {
    // A matching name without a button does not end the search; it goes on into the children.
    if (object.Name() == name)
        if (auto* button = object.GetComponent<UIButton>()) return button;
    for (const SceneObject* child : object.Children())
        if (!child->IsDestroyed())
            if (UIButton* found = FindByName(*child, name)) return found;
    return nullptr;
}

}  // namespace

Json DumpUI(const SceneObject& root) { return Dump(root); }

Json DumpUI(const Scene& scene) {
    Json all = Json::array();
    for (const Canvas* canvas : DrawingOrder(scene)) all.push_back(Dump(canvas->Object()));
    return all;
}

UIButton* FindButton(const Scene& scene, std::string_view pathOrName) {
    // An object found by path but lacking a button also falls through to the search by name.
    if (const SceneObject* o = scene.Find(pathOrName))
        if (auto* button = o->GetComponent<UIButton>()) return button;
    for (const Canvas* canvas : DrawingOrder(scene))
        if (UIButton* found = FindByName(canvas->Object(), pathOrName)) return found;
    return nullptr;
}

}  // namespace engine
