/*
 * Turns the JSON of a view definition into interface components in two steps: a reader fills a
 * plain Def struct from the JSON, then a builder adds the matching component to a scene object
 * from that Def. RegisterUIComponents pairs reader and builder under the name that definitions
 * use, and nothing else here is visible outside. The readers share no state: each starts from a
 * default-constructed Def and returns either the filled Def or an error as a Result. A component
 * with a new setting needs it in its Def, in its reader and in its constructor.
 */
#include "engine/ui/ui_components.h"

#include "engine/scene/component_factory.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/safe_area_panel.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace engine {
namespace {

// The local def starts with the struct's own initial values, so whatever a Read leaves untouched
// keeps its default. The other readers follow the same pattern, and the default values live in the
// Def structs alone.
core::Result<RectTransformDef> ReadRectTransform(const Json& json) {
    RectTransformDef def;
    DefFields fields(json);
    fields.Read("anchorMin", def.anchorMin)
        .Read("anchorMax", def.anchorMax)
        .Read("pivot", def.pivot)
        .Read("anchoredPosition", def.anchoredPosition)
        .Read("sizeDelta", def.sizeDelta)
        .Read("fitSize", def.fitSize);
    return fields.Done(def);
}

core::Result<CanvasDef> ReadCanvas(const Json& json) {
    CanvasDef def;
    DefFields fields(json);
    fields.Read("sortingLayer", def.sortingLayer)
        .Read("sortingOrder", def.sortingOrder)
        .Read("scaleFactor", def.scaleFactor);
    return fields.Done(def);
}

core::Result<CanvasScalerDef> ReadScaler(const Json& json) {
    CanvasScalerDef def;
    DefFields fields(json);
    fields.Read("referenceResolution", def.referenceResolution).Read("matchWidthOrHeight", def.matchWidthOrHeight);
    return fields.Done(def);
}

// For components without settings. No field is named, yet the JSON still passes through DefFields
// and Done, so these types report errors the same way as the rest. Def must be
// default-constructible.
template <class Def>
core::Result<Def> ReadEmpty(const Json& json) {
    DefFields fields(json);
    return fields.Done(Def{});
}

core::Result<CanvasGroupDef> ReadGroup(const Json& json) {
    CanvasGroupDef def;
    DefFields fields(json);
    fields.Read("alpha", def.alpha).Read("interactable", def.interactable).Read("blocksRaycasts", def.blocksRaycasts);
    return fields.Done(def);
}

core::Result<UIImageDef> ReadImage(const Json& json) {
    UIImageDef def;
    DefFields fields(json);
    // Only the two plain shapes can be chosen by name. DrawKind::Image is not offered because
    // UIImage::Emit picks it by itself whenever an image is set, whatever the shape says.
    fields.Read("image", def.image)
        .Choice("shape", def.shape, {{"RoundedRect", DrawKind::RoundedRect}, {"Ellipse", DrawKind::Ellipse}})
        .Read("cornerRadius", def.cornerRadius)
        .Read("color", def.color)
        .Read("raycastTarget", def.raycastTarget)
        .Read("alphaHitTestMinimumThreshold", def.alphaHitTestMinimumThreshold)
        .Choice("fillMethod", def.fillMethod,
                {{"None", FillMethod::None},
                 {"Horizontal", FillMethod::Horizontal},
                 {"Vertical", FillMethod::Vertical},
                 {"Radial360", FillMethod::Radial360}})
        .Read("fillAmount", def.fillAmount)
        .Read("fillClockwise", def.fillClockwise)
        .Choice("fillOrigin", def.fillOrigin,
                {{"Bottom", FillOrigin::Bottom},
                 {"Right", FillOrigin::Right},
                 {"Top", FillOrigin::Top},
                 {"Left", FillOrigin::Left}})
        .Read("outlineColor", def.outlineColor)
        .Read("outlineWidth", def.outlineWidth);
    // fillAmount goes through without a range check here; UIImage::Emit clamps it at each draw,
    // which also covers values set later by code.
    return fields.Done(def);
}

core::Result<UITextDef> ReadText(const Json& json) {
    UITextDef def;
    DefFields fields(json);
    fields.Read("text", def.text)
        .Read("fontSize", def.fontSize)
        .Read("color", def.color)
        .Choice("alignment", def.alignment,
                {{"Left", TextAlign::Left}, {"Center", TextAlign::Center}, {"Right", TextAlign::Right}})
        .Read("lineSpacing", def.lineSpacing)
        .Read("raycastTarget", def.raycastTarget);
    return fields.Done(def);
}

core::Result<UIButtonDef> ReadButton(const Json& json) {
    UIButtonDef def;
    DefFields fields(json);
    fields.Read("interactable", def.interactable)
        .Read("pressScale", def.pressScale)
        .Read("disabledAlpha", def.disabledAlpha);
    return fields.Done(def);
}

// "padding" is one number for every side, or [left, top, right, bottom].
core::Status ReadPadding(const Json& json, LayoutPadding& out) {
    // The single number goes to all four sides: 8 becomes {8, 8, 8, 8}.
    if (json.is_number()) {
        float all = 0;
        if (auto status = defs::ReadValue(json, all); !status) return status;
        out = {all, all, all, all};
        return {};
    }
    // The size check must come before the loop below, which indexes elements 0 to 3 without
    // looking again.
    if (!json.is_array() || json.size() != 4)
        return core::Fail(core::ErrorCode::Corrupted,
                          "$: expected a number or [left, top, right, bottom], got " + platform::json::Write(json));
    // The order of these pointers is what gives the array its meaning: [1, 2, 3, 4] sets left 1,
    // top 2, right 3, bottom 4. A failure at one element leaves the earlier sides already written,
    // which does no harm because ReadLayout drops its def on any error.
    float* sides[] = {&out.left, &out.top, &out.right, &out.bottom};
    for (std::size_t i = 0; i < 4; ++i)
        if (auto status = defs::ReadValue(json[i], *sides[i]); !status)
            return core::Fail(defs::AtPath(defs::Element(i), status.error()));
    return {};
}

// The direction is not a JSON field: it follows from the component name and is passed in by the
// registration, so one reader serves both layout groups.
core::Result<LayoutGroupDef> ReadLayout(const Json& json, LayoutDirection direction) {
    LayoutGroupDef def;
    def.direction = direction;
    DefFields fields(json);
    fields.Read("spacing", def.spacing)
        .Choice("childAlignment", def.childAlignment,
                {{"UpperLeft", ChildAlignment::UpperLeft},
                 {"UpperCenter", ChildAlignment::UpperCenter},
                 {"UpperRight", ChildAlignment::UpperRight},
                 {"MiddleLeft", ChildAlignment::MiddleLeft},
                 {"MiddleCenter", ChildAlignment::MiddleCenter},
                 {"MiddleRight", ChildAlignment::MiddleRight},
                 {"LowerLeft", ChildAlignment::LowerLeft},
                 {"LowerCenter", ChildAlignment::LowerCenter},
                 {"LowerRight", ChildAlignment::LowerRight}})
        .Read("childForceExpandWidth", def.childForceExpandWidth)
        .Read("childForceExpandHeight", def.childForceExpandHeight)
        .Read("fitContent", def.fitContent)
        .Allow("padding");
    // Finish instead of Done, because the def is not complete yet: padding has two possible forms
    // and is read by hand below. An error among the ordinary fields is therefore reported before
    // one in the padding.
    if (auto status = fields.Finish(); !status) return core::Fail(status.error());
    // Without a "padding" entry the def keeps its default. The error path is built from the inside
    // out: ReadPadding adds the element's index, then ".padding" is put in front of it here.
    if (const Json* padding = fields.Find("padding"))
        if (auto status = ReadPadding(*padding, def.padding); !status)
            return core::Fail(defs::AtPath(".padding", status.error()));
    return def;
}

// Content and viewport are taken as path text only; no object is looked up while reading, since
// the def exists before the component it will build.
core::Result<ScrollRectDef> ReadScroll(const Json& json) {
    ScrollRectDef def;
    DefFields fields(json);
    fields.Read("content", def.content)
        .Read("viewport", def.viewport)
        .Read("horizontal", def.horizontal)
        .Read("vertical", def.vertical)
        .Read("inertia", def.inertia)
        .Read("decelerationRate", def.decelerationRate);
    return fields.Done(def);
}

// Def cannot be deduced, so both types are spelled out at each call. The component must derive
// from Behaviour and be constructible from its Def. The explicit reference return type matters: a
// lambda without it would return by value instead of referring to the component that sits on the
// object.
template <class Component, class Def>
ComponentFactory::Builder<Def> Make() {
    return [](SceneObject& o, const Def& d) -> Behaviour& { return o.AddComponent<Component>(d); };
}

}  // namespace

// The strings are the names that view definitions are written with, so changing one breaks the
// definitions that use it. The Def given to Register must be the one that both the reader and the
// builder work with.
void RegisterUIComponents(ComponentFactory& components) {
    components.Register<RectTransformDef>("RectTransform", ReadRectTransform, Make<RectTransform, RectTransformDef>());
    components.Register<CanvasDef>("Canvas", ReadCanvas, Make<Canvas, CanvasDef>());
    components.Register<CanvasScalerDef>("CanvasScaler", ReadScaler, Make<CanvasScaler, CanvasScalerDef>());
    components.Register<SafeAreaPanelDef>("SafeAreaPanel", ReadEmpty<SafeAreaPanelDef>,
                                          Make<SafeAreaPanel, SafeAreaPanelDef>());
    components.Register<CanvasGroupDef>("CanvasGroup", ReadGroup, Make<CanvasGroup, CanvasGroupDef>());
    components.Register<UIImageDef>("UIImage", ReadImage, Make<UIImage, UIImageDef>());
    components.Register<UITextDef>("UIText", ReadText, Make<UIText, UITextDef>());
    components.Register<UIButtonDef>("UIButton", ReadButton, Make<UIButton, UIButtonDef>());
    // The lambda fixes the direction and so gives ReadLayout the one-argument form of the other
    // readers. Both layout names build the same LayoutGroup class, which learns its direction from
    // the def.
    components.Register<LayoutGroupDef>(
        "HorizontalLayoutGroup", [](const Json& j) { return ReadLayout(j, LayoutDirection::Horizontal); },
        Make<LayoutGroup, LayoutGroupDef>());
    components.Register<LayoutGroupDef>(
        "VerticalLayoutGroup", [](const Json& j) { return ReadLayout(j, LayoutDirection::Vertical); },
        Make<LayoutGroup, LayoutGroupDef>());
    components.Register<RectMaskDef>("RectMask", ReadEmpty<RectMaskDef>, Make<RectMask, RectMaskDef>());
    components.Register<ScrollRectDef>("ScrollRect", ReadScroll, Make<ScrollRect, ScrollRectDef>());
}

}  // namespace engine
