/*
 * Runs the egg timer, need bubble and food panel inside a started test world and checks what a
 * player would see. Input goes in as queued pointer events at screen positions, time passes by
 * running frames, and rewarded videos end when the test completes them. Each test starts from the
 * same two rooms and one formula, adds an egg, and moves it on by setting its hatch time and
 * clicking it. The overlays are then read through their components, so the checks depend on object
 * names and paths in the interface tree.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_tree.h"
#include "fixture/test_world.h"
#include "game/services/game_analytics.h"
#include "game/world/animal_interaction_object.h"
#include "game/world/developed_stage.h"
#include "game/world/growing_animal.h"
#include "game/world/house.h"
#include "game/world/overlays/panel_emoticons.h"
#include "game/world/overlays/panel_food.h"
#include "game/world/overlays/panel_food_element.h"
#include "game/world/overlays/panel_house_timer.h"

namespace game {
namespace {

using testing::ContentBuilder;
using testing::TestWorld;

struct OverlayTest : ::testing::Test {
    // The 125 is the egg's wait in seconds: the timer test reads it back as 2:5.
    TestWorld world{ContentBuilder()
                        .Formula("f.bunny", FormulaRarity::Common, true, 125)
                        .Room(FormulaRarity::Common)
                        .Room(FormulaRarity::Rare)
                        .Build()};

    void SetUp() override {
        // The foods go into the content before Start, so the panel is made with them: two for the
        // first room and one for the second.
        world.content.rooms[0].foods = {FoodType::Apple, FoodType::Cookie};
        world.content.rooms[1].foods = {FoodType::Sushi};
        world.Start();
    }

    House& house() const { return world.GetHouse(); }
    engine::Scene& scene() const { return *world.engine.CurrentScene(); }
    // Time passes as whole frames, 60 to a second, so 62.5 seconds are 3750 frames. Rounding keeps
    // a product that lands just under a whole number from losing a frame.
    void Seconds(double s) { world.Frame(static_cast<int>(std::lround(s * 60))); }
    core::Ticks Now() { return world.engine.GetClock().UtcNow(); }

    DevelopedStage& AddEgg() {
        GrowingAnimal* a = house().AddAnimal(house().allFormulasContainer->formulas.data(), true);
        world.Frame();
        return *a->DevelopedStage();
    }
    template <class T>
    T* ViewOf(const engine::ObjectRef& view) const {
        return view ? view->GetComponent<T>() : nullptr;
    }
    template <class T>
    T* Part(engine::SceneObject& view, const char* path) const {
        // A path that finds nothing gives null, which lets a test assert on the part before using
        // it.
        engine::SceneObject* o = view.Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // A touch on the screen at the middle of a laid-out interface object.
    core::Vec2 ScreenPoint(const engine::SceneObject& o) const {
        const engine::Rect r = engine::PlacementOf(o)->ScreenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    void Pointer(engine::PointerEvent::Type type, core::Vec2 screen) {
        // Each event gets a frame of its own, so a press and its release are handled in separate
        // frames, as in a real tap.
        world.engine.Input().Queue({type, 0, screen});
        world.Frame();
    }
};

TEST_F(OverlayTest, AnEggTimerCountsDownInMinutesAndSecondsWithAnEmptyingRingThenHides) {
    DevelopedStage& egg = AddEgg();
    engine::SceneObject& timer = *egg.TimerPanel().Get();
    auto* text = Part<engine::UIText>(timer, "Text");
    auto* fill = Part<engine::UIImage>(timer, "Fill");
    ASSERT_TRUE(text && fill);
    // Minutes and seconds are printed without padding: 125 is 2 * 60 + 5, hence 2:5 and not 2:05.
    // After 62.5 seconds about 62 are left, which reads 1:2, and the ring is half full.
    EXPECT_EQ(text->text, "2:5");
    EXPECT_NEAR(fill->fillAmount, 1, 0.01f);
    Seconds(62.5);
    EXPECT_EQ(text->text, "1:2");
    EXPECT_NEAR(fill->fillAmount, 0.5f, 0.01f);
    // It stands over the egg, 3.3 world units up.
    const core::Vec2 over = world.Camera().WorldToScreen(egg.Object().WorldPosition() + core::Vec3{0, 3.3f, 0});
    // The rectangle's x and y are a corner, so half the size is added to compare centres, with one
    // pixel of tolerance.
    const engine::Rect r = engine::PlacementOf(timer)->ScreenRect();
    EXPECT_NEAR(r.x + r.width / 2, over.x, 1);
    EXPECT_NEAR(r.y + r.height / 2, over.y, 1);

    // Its video button offers to skip the wait; the house's prompt gets the egg's source.
    Pointer(engine::PointerEvent::Type::Down, ScreenPoint(*timer.Find("ButtonAd")));
    Pointer(engine::PointerEvent::Type::Up, ScreenPoint(*timer.Find("ButtonAd")));
    ASSERT_EQ(world.ads.offers.size(), 1u);
    EXPECT_EQ(world.ads.offers[0], AdSource::SpeedUpHatching);
    ASSERT_TRUE(world.ads.CompleteRewardedVideo());
    world.Frame();
    EXPECT_TRUE(egg.EggTimerExpired());
    EXPECT_FALSE(timer.ActiveSelf()) << "no wait left, no clock";
    // A remainder below zero is shown as zero, without a sign.
    EXPECT_EQ(PanelHouseTimer::FormatTime(-1), "0:0");
}

TEST_F(OverlayTest, ANeedBubbleComesTwoSecondsAfterTheNeedAndShrinksAtOnceWhenItIsMet) {
    DevelopedStage& egg = AddEgg();
    // Moving the hatch time to now ends the wait; the clicks then crack the egg open.
    egg.state.EggHatchTime = Now();
    for (int i = 0; i < 4; ++i) egg.OnClick();  // hatched: hungry
    auto* bubble = ViewOf<PanelEmoticons>(scene().Find("Canvas/Emoticons/PanelEmoticons")->Handle());
    ASSERT_NE(bubble, nullptr);
    // The two steps bracket the delay: after 114 frames the bubble must still be empty, after 126
    // it must show the need.
    Seconds(1.9);
    EXPECT_EQ(bubble->ShownNeed(), Need::Unknown);
    Seconds(0.2);
    EXPECT_EQ(bubble->ShownNeed(), Need::Hungry);
    Seconds(2);
    // The sign of the x scale is dropped, so a mirrored bubble also counts as full size.
    EXPECT_NEAR(std::fabs(bubble->Object().LocalScale().x), 1, 0.01f);
    EXPECT_EQ(Part<engine::UIImage>(bubble->Object(), "Emoticon")->image.Name(), "need_hungry");

    ASSERT_TRUE(egg.FeedAnimal());
    world.Frame();
    // The shown need changes within one frame, while the scale is given two more seconds to reach
    // zero.
    EXPECT_EQ(bubble->ShownNeed(), Need::Unknown) << "eating hides it at once";
    Seconds(2);
    EXPECT_LT(std::fabs(bubble->Object().LocalScale().x), 0.01f);
}

TEST_F(OverlayTest, TheFoodPanelOffersTheRoomsFoodsAndADraggedFoodFeedsTheAnimalItLandsOn) {
    auto* panel = scene().Services().Get<PanelFood>().Get();
    ASSERT_NE(panel, nullptr);
    // The panel holds an element for each food of both rooms, 2 + 1. Those of the other room are
    // inactive rather than absent, so index 2 is valid here.
    ASSERT_EQ(panel->foodElements.size(), 3u);
    world.Frame();
    EXPECT_TRUE(panel->foodElements[0]->Object().ActiveSelf());
    EXPECT_FALSE(panel->foodElements[2]->Object().ActiveSelf()) << "the home's sushi is not in the daycare";
    EXPECT_TRUE(panel->exclamationMark->ActiveSelf()) << "a food here is ready";

    // The basket opens the list.
    engine::SceneObject& basket = panel->buttonFood->Object();
    Pointer(engine::PointerEvent::Type::Down, ScreenPoint(basket));
    Pointer(engine::PointerEvent::Type::Up, ScreenPoint(basket));
    EXPECT_EQ(panel->CurrentState(), "Show");
    // The state switches on release; the wait lets the opening finish before the panel is asked
    // whether it is open.
    Seconds(0.4);
    EXPECT_TRUE(panel->IsFoodPanelOpened());

    DevelopedStage& egg = AddEgg();
    PanelFoodElement& apple = *panel->foodElements[0];
    // Both ends are worked out again on each call, since the picture and the view may have moved
    // since the last drag. The stop halfway checks that the food is held before it reaches the
    // animal, and the release must clear the selection whether or not the food was eaten.
    auto drag = [&] {
        const core::Vec2 from = ScreenPoint(apple.foodItem->Object());
        const core::Vec2 to = world.Camera().WorldToScreen(egg.Object().WorldPosition() + core::Vec3{0, 0.5f, 0});
        Pointer(engine::PointerEvent::Type::Down, from);
        Pointer(engine::PointerEvent::Type::Move, (from + to) * 0.5f);
        EXPECT_EQ(panel->Selected.Get(), &apple);
        Pointer(engine::PointerEvent::Type::Move, to);
        Pointer(engine::PointerEvent::Type::Up, to);
        EXPECT_FALSE(panel->Selected);
    };
    // An egg still waiting for its timer does not eat: the food stays ready.
    drag();
    // A refused drop must cost nothing: no feed is counted and the food keeps its full readiness.
    EXPECT_EQ(egg.state.CurrentEggFeeds, 0);
    EXPECT_FLOAT_EQ(apple.Readiness(), 1);
    // Refused, it glides back above the list, which takes it in again only when it is nearly home.
    engine::SceneObject& picture = apple.foodItem->Object();
    EXPECT_TRUE(apple.IsGliding());
    EXPECT_NE(picture.Parent(), &apple.Object()) << "the list's edge would cut it off on the way";
    Seconds(2);
    EXPECT_FALSE(apple.IsGliding());
    EXPECT_EQ(picture.Parent(), &apple.Object());
    // The length of the anchored position is the distance still left to the picture's place in the
    // list.
    EXPECT_LT(std::hypot(picture.GetComponent<engine::RectTransform>()->anchoredPosition.x,
                         picture.GetComponent<engine::RectTransform>()->anchoredPosition.y),
              PanelFoodElement::kClipAgainWithin);

    // The same egg is now opened, so the second drag differs from the first in the animal's state
    // alone.
    egg.state.EggHatchTime = Now();
    for (int i = 0; i < 4; ++i) egg.OnClick();
    Seconds(2);  // cracked open and hungry
    drag();
    EXPECT_EQ(egg.state.CurrentEggFeeds, 1);
    EXPECT_FLOAT_EQ(apple.Readiness(), 0) << "five minutes until it is ready again";
    // The percent text is read after another frame, which gives the panel time to show the new
    // readiness.
    world.Frame();
    EXPECT_EQ(Part<engine::UIText>(apple.Object(), "Percent")->text, "0%");
    EXPECT_TRUE(apple.foodItem->Object().Parent() == &apple.Object()) << "back in its place in the list";

    // Its video button makes it ready at once.
    engine::SceneObject& video = apple.adButton->Object();
    ASSERT_TRUE(video.ActiveSelf());
    Pointer(engine::PointerEvent::Type::Down, ScreenPoint(video));
    Pointer(engine::PointerEvent::Type::Up, ScreenPoint(video));
    // The latest offer is the one that counts, and it must name the food as its source, not the
    // egg.
    ASSERT_EQ(world.ads.offers.back(), AdSource::SpeedUpFood);
    ASSERT_TRUE(world.ads.CompleteRewardedVideo());
    world.Frame();
    EXPECT_FLOAT_EQ(apple.Readiness(), 1);
    // The button is there while the food is not ready and goes once the video has refilled it.
    EXPECT_FALSE(video.ActiveSelf());
}

}  // namespace
}  // namespace game
