/*
 * Drives UIInput and the engine's pointer state through whole frames and checks who gets each
 * press. Tests build targets on the fixture's canvas, queue pointer events in screen pixels and
 * run a frame, then read button state, click counts or a log of handler calls. Raycast is also
 * asked directly for the object under a point. Box figures are in canvas pixels, twice the screen
 * ones, so a box from 100 to 300 is touched from 50 to 150.
 */
#include "engine/ui/ui_input.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

// Counts what the world would do with a press: it takes one only when the interface did not.
class WorldTapper : public Behaviour {
public:
    // Pressed() and IsPointerOverUI() are read in the same Update, so the interface must have
    // claimed the press before behaviours run. Otherwise a press on a panel would count here too.
    void Update() override {
        const PointerInput& input = GetEngine().Input();
        if (input.Pressed() && !input.IsPointerOverUI()) ++taps;
    }
    int taps = 0;
};

// A handler of both roles, recording what it hears: a food dragged out of its list.
class Recorder : public Behaviour, public IPointerHandler {
public:
    // Returning true makes this object a candidate for drags that start on it or on a child. The
    // log then shows both which calls came and in what order.
    bool TakesDrag() const override { return true; }
    void OnPointerDown(const UIPointerEvent&) override { log.push_back("down"); }
    void OnPointerUp(const UIPointerEvent&) override { log.push_back("up"); }
    void OnPointerClick(const UIPointerEvent&) override { log.push_back("click"); }
    void OnBeginDrag(const UIPointerEvent& e) override { log.push_back("begin " + Text(e.position)); }
    void OnDrag(const UIPointerEvent& e) override { log.push_back("drag " + Text(e.position)); }
    void OnEndDrag(const UIPointerEvent&) override { log.push_back("end"); }
    // Truncates to whole pixels, which keeps the expected log strings exact; the tests use whole
    // coordinates.
    static std::string Text(core::Vec2 p) {
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }
    std::vector<std::string> log;
};

struct UIInputTest : ui_test::UIFixture {
    // The base fixture is built before this member, so the scene and its canvas already exist when
    // Find runs. The result is dereferenced at once and must not be null.
    UIInput& input = *UIInput::Find(scene);

    // The UIImage is what makes the box something a raycast can hit. A plain Box has no graphic,
    // and the drag test uses one for a list that should get events only through its children.
    SceneObject& Target(SceneObject& parent, const std::string& name, core::Vec2 at, core::Vec2 size) {
        SceneObject& o = Box(parent, name, at, size);
        o.AddComponent<UIImage>();
        return o;
    }
    std::string HitName(core::Vec2 screen) {
        // The hit is tested before its object is read, since a miss has no object to name.
        const UIInput::Hit hit = input.Raycast(screen);
        return hit ? hit.object->Name() : "none";
    }
    // A whole tap in one frame, as the scenario runner's tap does.
    void Tap(core::Vec2 p) {
        Down(p);
        Up(p);
        Frame();
    }
};

// Later siblings cover earlier ones together with their children: (60, 60) lies in both child (0
// to 100) and sibling (50 to 150), and sibling wins. The ghost covers all of back but is passed
// over because its image is no raycast target.
TEST_F(UIInputTest, TheFrontMostVisibleTargetIsHit) {
    SceneObject& back = Target(canvasObject, "back", {0, 0}, {400, 400});
    Target(back, "child", {0, 0}, {200, 200});
    Target(canvasObject, "sibling", {100, 100}, {200, 200});
    SceneObject& ghost = Box(canvasObject, "text-like", {0, 0}, {400, 400});
    ghost.AddComponent<UIImage>().raycastTarget = false;
    SceneObject& list = Target(canvasObject, "list", {600, 0}, {200, 200});
    list.AddComponent<RectMask>();
    // On the screen this spans y 75 to 175, while the list's mask ends at 100. So y 90 hits it, y
    // 110 hits nothing, and y 60 is above it and hits the list.
    Target(list, "clipped", {0, 150}, {200, 200});
    SceneObject& top = MakeCanvas("Dialogs", 3);
    SceneObject& dialog = Target(top, "dialog", {0, 600}, {400, 400});
    auto& group = dialog.AddComponent<CanvasGroup>();

    // Screen pixels are half the canvas's.
    struct Case {
        core::Vec2 at;
        const char* hit;
    };
    const Case cases[] = {
        {{20, 20}, "child"},    {{60, 60}, "sibling"}, {{190, 190}, "back"}, {{250, 20}, "none"},
        {{350, 90}, "clipped"}, {{350, 110}, "none"},  {{350, 60}, "list"},  {{100, 400}, "dialog"},
    };
    for (const Case& c : cases) EXPECT_EQ(HitName(c.at), c.hit) << c.at.x << "," << c.at.y;

    // It would lie in front of child if it were active, so the unchanged hit shows that inactive
    // objects are skipped.
    Target(back, "late", {0, 0}, {200, 200}).SetActive(false);
    EXPECT_EQ(HitName({20, 20}), "child") << "a hidden object is not hit";
    group.blocksRaycasts = false;
    EXPECT_EQ(HitName({100, 400}), "none");
    top.SetActive(false);
    // Blocking is turned on again so that the hidden canvas is the only remaining reason for a
    // miss.
    group.blocksRaycasts = true;
    EXPECT_EQ(HitName({100, 400}), "none") << "nor is anything of a hidden canvas";
}

TEST_F(UIInputTest, AButtonClicksOnlyWhenReleasedOverItselfAndSquashesWhileHeld) {
    SceneObject& o = Target(canvasObject, "ButtonShop", {100, 100}, {200, 200});
    auto& button = o.AddComponent<UIButton>();
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });

    // The button covers 50 to 150 on the screen, so (100, 100) is its middle and (300, 300) is
    // well outside.
    Down({100, 100});
    Frame();
    EXPECT_TRUE(button.IsHeld());
    EXPECT_FLOAT_EQ(o.LocalScale().x, 0.9f);
    MoveTo({300, 300});
    Frame();
    EXPECT_FLOAT_EQ(o.LocalScale().x, 1) << "off the button it stands up again";
    Up({300, 300});
    Frame();
    EXPECT_EQ(clicks, 0) << "released elsewhere";
    EXPECT_FLOAT_EQ(o.LocalScale().x, 1);

    Down({300, 300});
    Frame();
    // The move and the release arrive in one frame. Being over the button at release is not
    // enough; the press must have begun there as well.
    MoveTo({100, 100});
    Up({100, 100});
    Frame();
    EXPECT_EQ(clicks, 0) << "pressed elsewhere, released on it";

    Tap({100, 100});
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(o.LocalScale().x, 1);

    // The first tap is wholly on a disabled button. The second press starts disabled and ends
    // enabled, so the decision has to be taken at the press, not at the release.
    button.interactable = false;
    Tap({100, 100});
    Down({100, 100});
    Frame();
    button.interactable = true;  // usable again before the release: this press still does not count
    Up({100, 100});
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIInputTest, TheInterfaceTakesAPressBeforeTheWorldThroughItsRelease) {
    auto& world = scene.CreateObject("house").AddComponent<WorldTapper>();
    SceneObject& panel = Target(canvasObject, "panel", {0, 0}, {400, 400});
    auto& close = Box(panel, "close", {0, 0}, {100, 100}).AddComponent<UIButton>();
    close.Object().AddComponent<UIImage>();
    // The handler hides the panel during the very frame in which WorldTapper looks at the press. A
    // fresh raycast would then find nothing, so the press has to be remembered as the interface's.
    close.onClick.Add([&] { panel.SetActive(false); });
    Frame();

    // The panel reaches 200 on the screen and the close button 50, so (300, 300) misses both,
    // (100, 100) hits only the panel and (20, 20) hits the button.
    Tap({300, 300});
    EXPECT_EQ(world.taps, 1) << "a tap beside the interface is the world's";
    Tap({100, 100});
    EXPECT_EQ(world.taps, 1) << "a tap on the panel is not";
    Tap({20, 20});
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_EQ(world.taps, 1) << "the close button hid its panel, and the same tap must not fall through";
    Tap({20, 20});
    EXPECT_EQ(world.taps, 2);

    // A press held on the interface stays its own, wherever the finger goes.
    panel.SetActive(true);
    Down({100, 100});
    Frame();
    MoveTo({300, 300});
    Frame();
    EXPECT_TRUE(engine.Input().IsPointerOverUI());
    Up({300, 300});
    Frame();
    // The first frame applies the release; the hold is checked after one more.
    Frame();
    EXPECT_FALSE(input.HoldsPointer());
}

// The press goes to the button on food, and the drag to the list above it, which takes drags. The
// list's log has no "down" or "up", because it never owned the press.
TEST_F(UIInputTest, ADragGoesToTheNearestDragHandlerAndEndsTheOtherPress) {
    SceneObject& list = Box(canvasObject, "list", {0, 0}, {800, 400});
    auto& scroller = list.AddComponent<Recorder>();
    SceneObject& food = Target(list, "food", {0, 0}, {200, 200});
    auto& button = food.AddComponent<UIButton>();
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });

    Down({50, 50});
    Frame();
    // A move of 5 pixels stays a press and one of 30 becomes a drag, so the threshold lies between
    // them.
    MoveTo({55, 50});
    Frame();
    EXPECT_TRUE(scroller.log.empty()) << "within the threshold it is still a press";
    MoveTo({80, 50});
    Frame();
    EXPECT_FALSE(button.IsHeld()) << "the list took the drag: the button's press is over";
    MoveTo({90, 60});
    Frame();
    Up({90, 60});
    Frame();
    EXPECT_EQ(clicks, 0);
    // The move that crosses the threshold is reported as the beginning alone; "drag" comes with
    // the next move. The release adds no further drag.
    EXPECT_EQ(scroller.log, (std::vector<std::string>{"begin 80,50", "drag 90,60", "end"}));

    // A handler that takes both keeps the press and gets the drag, and a drag is no click.
    auto& dragged = Target(canvasObject, "dragged", {1000, 0}, {80, 80}).AddComponent<Recorder>();
    // The object spans 500 to 540 on the screen, so the release at 530 is still over it. Only the
    // 20 pixel drag keeps "click" out of the log.
    Down({510, 10});
    Frame();
    MoveTo({530, 10});
    Frame();
    Up({530, 10});
    Frame();
    EXPECT_EQ(dragged.log, (std::vector<std::string>{"down", "begin 530,10", "end", "up"}));
}

// The exception is thrown inside Frame, within Tap, and must not leave it. The button must also
// have let go of its press, or it would stay squashed and held.
TEST_F(UIInputTest, AHandlerThatThrowsIsLoggedAndTheFrameGoesOn) {
    auto& button = Target(canvasObject, "b", {0, 0}, {100, 100}).AddComponent<UIButton>();
    button.onClick.Add([] { throw std::runtime_error("boom"); });
    EXPECT_NO_THROW(Tap({20, 20}));
    EXPECT_FALSE(button.IsHeld());
}

}  // namespace
}  // namespace engine
