/*
 * Builds a small interface from JSON and checks it from three sides: as live components, as the
 * JSON dump of the scene, and through the messages given for faulty definitions. Text is parsed,
 * read into an object definition against the engine's component registry, and then instantiated in
 * the scene. The first two tests share one screen definition, and their expected rectangles and
 * touch points are worked out from its figures, so a change there must be carried into them.
 */
#include <gtest/gtest.h>

#include "engine/loop/engine.h"
#include "engine/scene/object_def.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_dump.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "platform/json/json.h"

namespace engine {
namespace {

// Takes the parse as successful, so the text must be well-formed JSON. The faults under test are
// in the meaning of the definition and surface later, in ReadObjectDef.
Json Parse(const char* text) { return platform::json::Parse(text).value(); }

// The engine is declared before the scene because members are built in that order and the scene
// comes from the engine. The screen is half the reference resolution, so one screen pixel is two
// canvas pixels.
struct UIViewDefTest : ::testing::Test {
    static EngineOptions Options() {
        EngineOptions options;
        options.screen = {540, 960, {0, 0, 540, 960}};
        return options;
    }
    Engine engine{Options()};
    Scene& scene = engine.LoadScene([](Scene&) {});

    // Reports a failure of either stage with its detail and returns null. EXPECT is used because
    // ASSERT cannot stand in a function that returns a value, so callers have to check the pointer
    // themselves.
    SceneObject* Make(const char* text) {
        auto def = ReadObjectDef(Parse(text), engine.Components());
        EXPECT_TRUE(def) << def.error().detail;
        if (!def) return nullptr;
        auto made = Instantiate(scene, *def);
        EXPECT_TRUE(made) << made.error().detail;
        return made ? *made : nullptr;
    }
    // Stops after reading and creates nothing in the scene. A definition that reads well gives "no
    // error", which matches no expected message and so fails the case.
    std::string ErrorOf(const char* text) {
        auto def = ReadObjectDef(Parse(text), engine.Components());
        return def ? "no error" : def.error().detail;
    }
};

// Anchors are fractions of the parent measured from its top-left corner, with y going down. Where
// the two anchors differ, sizeDelta is added to the stretched size: PanelFood is 1080 - 40 = 1040
// wide. The row's vertical padding of 30 and 30 leaves exactly 200 of the panel's 260 for its
// foods.
constexpr const char* kHouseScreen = R"({
    "name": "Canvas",
    "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 2},
                   {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0}],
    "children": [
        {"name": "PanelHouseTimer",
         "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0.5, 1],
                         "anchoredPosition": [540, 300], "sizeDelta": [240, 240]},
                        {"type": "UIImage", "shape": "Ellipse", "color": [1, 0.8, 0.2],
                         "fillMethod": "Radial360", "fillAmount": 0.75, "fillOrigin": "Top",
                         "outlineColor": [0.6, 0.4, 0], "outlineWidth": 12}],
         "children": [{"name": "textTimer",
                       "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                       "sizeDelta": [0, 0]},
                                      {"type": "UIText", "text": "2:5", "fontSize": 72, "alignment": "Center"}]}]},
        {"name": "PanelFood", "active": true,
         "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                         "sizeDelta": [-40, 260], "anchoredPosition": [0, -20]},
                        {"type": "UIImage", "cornerRadius": 40}, {"type": "RectMask"},
                        {"type": "ScrollRect", "content": "Content", "vertical": false}],
         "children": [{"name": "Content",
                       "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1],
                                       "pivot": [0, 0], "sizeDelta": [0, 0]},
                                      {"type": "HorizontalLayoutGroup", "padding": [20, 30, 20, 30], "spacing": 20,
                                       "childAlignment": "MiddleLeft", "fitContent": true}],
                       "children": [
                           {"name": "FoodApple", "components": [{"type": "RectTransform", "sizeDelta": [200, 200]},
                                                                {"type": "UIImage", "image": "foods/apple"},
                                                                {"type": "UIButton"}]},
                           {"name": "FoodMilk", "components": [{"type": "RectTransform", "sizeDelta": [200, 200]},
                                                               {"type": "UIImage", "image": "foods/milk"},
                                                               {"type": "UIButton", "interactable": false}]}]}]}
    ]})";

TEST_F(UIViewDefTest, AViewDefinitionBecomesAWorkingInterface) {
    SceneObject* root = Make(kHouseScreen);
    ASSERT_NE(root, nullptr);
    // Gives the new objects one frame before they are searched and touched.
    engine.Frame(1.0 / 60, 0);

    const SceneObject* timer = scene.Find("Canvas/PanelHouseTimer");
    ASSERT_NE(timer, nullptr);
    const auto* image = timer->GetComponent<UIImage>();
    ASSERT_NE(image, nullptr);
    // The definition holds these as words, so this checks their conversion into the enum values.
    EXPECT_EQ(image->fillMethod, FillMethod::Radial360);
    EXPECT_EQ(image->shape, DrawKind::Ellipse);

    UIButton* apple = FindButton(scene, "FoodApple");
    ASSERT_NE(apple, nullptr);
    // A bare name and a full path must lead to the same component. Null stands both for an object
    // that has no button and for a name that is not there.
    EXPECT_EQ(apple, FindButton(scene, "Canvas/PanelFood/Content/FoodApple"));
    EXPECT_EQ(FindButton(scene, "PanelFood"), nullptr) << "an object without a button";
    EXPECT_EQ(FindButton(scene, "Nothing"), nullptr);
    int clicks = 0;
    apple->onClick.Add([&] { ++clicks; });
    // Called directly, without pointer or layout, so a failure here points at the button and not
    // at the input path tested below.
    apple->Click();
    EXPECT_EQ(clicks, 1);
    FindButton(scene, "FoodMilk")->Click();

    // The apple is at canvas (40, 1690): the panel's left edge 20 plus the row's padding 20.
    engine.Input().Queue({PointerEvent::Type::Down, 0, {70, 890}});
    // Press and release are applied in one frame. Screen (70, 890) is canvas (140, 1780), inside
    // the apple, which spans 40 to 240 across and 1670 to 1870 down. The count goes from 1 to 2.
    engine.Input().Queue({PointerEvent::Type::Up, 0, {70, 890}});
    engine.Frame(1.0 / 60, 0);
    EXPECT_EQ(clicks, 2);
}

TEST_F(UIViewDefTest, TheDumpShowsRectsTextsFillsAndButtons) {
    ASSERT_NE(Make(kHouseScreen), nullptr);
    // No frame is run by the test before the dump, so correct rectangles must not depend on the
    // caller having run one.
    const Json dump = DumpUI(scene);
    ASSERT_EQ(dump.size(), 1u);
    const Json& canvas = dump[0];
    EXPECT_EQ(canvas["name"], "Canvas");
    // Comparing the written text checks all four numbers at once, and also that whole values are
    // written without a decimal point.
    EXPECT_EQ(platform::json::Write(canvas["rect"]), "[0,0,1080,1920]");
    const Json& timer = canvas["children"][0];
    // The pivot is the middle of the bottom edge, placed at (540, 300): the left is 540 - 120 =
    // 420 and the top 300 - 240 = 60.
    EXPECT_EQ(platform::json::Write(timer["rect"]), "[420,60,240,240]");
    // 0.75 is exact in binary, so it survives float storage and can be compared for equality.
    EXPECT_EQ(timer["fillAmount"], 0.75);
    EXPECT_EQ(timer["children"][0]["text"], "2:5");
    const Json& food = canvas["children"][1];
    // The pivot sits 20 above the canvas bottom, at 1900, so the top is 1900 - 260 = 1640. The
    // width of 1040 is centred on 540, which puts the left edge at 20.
    EXPECT_EQ(platform::json::Write(food["rect"]), "[20,1640,1040,260]");
    const Json& content = food["children"][0];
    // The definition gives a width of 0 and fitContent replaces it: 20 + 200 + 20 + 200 + 20 =
    // 460. The height of 260 comes from the anchors.
    EXPECT_EQ(platform::json::Write(content["rect"]), "[20,1640,460,260]") << "the row fits its two foods";
    // The whole object is compared as text, so an added, missing or reordered field fails too. The
    // position is the content's corner plus the padding: 20 + 20 and 1640 + 30.
    EXPECT_EQ(platform::json::Write(content["children"][0]),
              R"({"name":"FoodApple","active":true,"rect":[40,1670,200,200],"interactable":true})");
    EXPECT_EQ(content["children"][1]["interactable"], false);
}

// A message starts with the path from the root "$", with array positions counted from 0, down to
// the exact element at fault: the third padding value is padding[2]. A misspelt or foreign field
// is an error, not something to ignore.
TEST_F(UIViewDefTest, AFaultyViewNamesItsPath) {
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"({"components": [{"type": "RectTransform", "anchorMin": [0]}]})",
         "$.components[0].anchorMin: expected an array of 2 numbers, got [0]"},
        {R"({"components": [{"type": "UIImage", "fillMethod": "Spiral"}]})",
         "$.components[0].fillMethod: expected one of None, Horizontal, Vertical, Radial360, got \"Spiral\""},
        {R"({"components": [{"type": "VerticalLayoutGroup", "padding": [1, 2, "x", 4]}]})",
         "$.components[0].padding[2]: expected a 32-bit float, got \"x\""},
        {R"({"components": [{"type": "UIText", "size": 3}]})", "$.components[0].size: unknown field"},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.json), c.error) << c.json;
}

}  // namespace
}  // namespace engine
