#include "game/world/game_camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/ui_image.h"
#include "fixture/test_world.h"
#include "game/world/developed_stage.h"
#include "game/world/growing_animal.h"
#include "game/world/house.h"
#include "game/world/house_input.h"
#include "game/world/overlays/panel_food.h"

namespace game {
namespace {

using testing::ContentBuilder;
using testing::TestWorld;

// Two rooms side by side: the daycare centred at x = 0 and the home at x = 24, each 18 units wide.
// The view is 10 units high on a 414 x 896 screen, so half its width is 4.62 and the daycare's
// camera stays within x = -4.38 .. 4.38.
struct CameraTest : ::testing::Test {
    TestWorld world{ContentBuilder()
                        .Formula("f.bunny", FormulaRarity::Common, true)
                        .Room(FormulaRarity::Common)
                        .Room(FormulaRarity::Rare)
                        .Build()};

    void SetUp() override {
        world.content.cameraOrthographicSize = 10;
        world.Start();
    }

    GameCamera& camera() const { return world.GetGameCamera(); }
    float X() const { return world.Camera().Object().WorldPosition().x; }
    float HalfWidth() const { return 10 * 414.0f / 896.0f; }
    float FadeAlpha() const {
        const engine::UIImage* f = camera().screenFade.Get();
        return f && f->Object().ActiveSelf() ? f->color.a : 0;
    }
    void Seconds(double s) { world.Frame(static_cast<int>(std::lround(s * 60))); }
};

TEST_F(CameraTest, ARoomChangeWithAFadeGoesBlackForASecondThenEntersFromTheSideItCameFrom) {
    ASSERT_EQ(camera().CurrentRoomData->roomRarity, FormulaRarity::Common);
    camera().SetRoom(FormulaRarity::Common, true);
    EXPECT_FALSE(camera().IsFading()) << "the room shown already: nothing happens, not even a fade";
    EXPECT_EQ(FadeAlpha(), 0);

    camera().SetRoom(FormulaRarity::Rare, true);
    EXPECT_TRUE(camera().IsFading());
    EXPECT_TRUE(camera().screenFade->raycastTarget) << "the fade takes every touch while it runs";
    Seconds(0.5);
    EXPECT_NEAR(FadeAlpha(), 0.5f, 0.05f) << "a real fade, not a cut to black";
    EXPECT_NEAR(X(), 0, 1e-4f) << "the old room stays in view while the screen darkens";
    Seconds(0.52);
    // The home lies to the right of the daycare: the view enters at the home's left limit.
    EXPECT_FALSE(camera().IsFading());
    EXPECT_NEAR(X(), 24 - 9 + HalfWidth(), 1e-3f);
    EXPECT_GT(FadeAlpha(), 0.9f);
    EXPECT_FALSE(camera().screenFade->raycastTarget) << "it stops blocking at once, while it clears";
    Seconds(1.05);
    EXPECT_EQ(FadeAlpha(), 0);

    camera().SetRoom(FormulaRarity::Common, false);
    EXPECT_FALSE(camera().IsFading());
    EXPECT_EQ(FadeAlpha(), 0);
    EXPECT_NEAR(X(), 0, 1e-4f) << "without a fade the view jumps to the room's centre";
}

TEST_F(CameraTest, TouchesDuringAFadeReachNothing) {
    GrowingAnimal* egg = world.GetHouse().AddAnimal(world.GetHouse().allFormulasContainer->formulas.data(), true);
    world.Frame();
    camera().SetRoom(FormulaRarity::Rare, true);
    core::Vec3 at = egg->DevelopedStage()->Object().WorldPosition();
    world.Press({at.x, at.y + 0.5f});
    world.Release({at.x, at.y + 0.5f});
    EXPECT_EQ(egg->DevelopedStage()->state.CurrentEggClicks, 0);
    EXPECT_FALSE(world.GetHouseInput().Selected());
}

TEST_F(CameraTest, APanOnEmptySpaceMovesTheViewThreeTimesTheFingerAndStopsAtTheLimits) {
    world.Press({0, 5});
    world.MoveTo({-0.5f, 5});
    Seconds(2);
    // The finger's world point is read with the view where it stands now, so the view settles
    // where 3 x (0 - (-0.5 + x)) = x: at a quarter of the three-fold way.
    EXPECT_NEAR(X(), 0.375f, 0.01f);
    world.MoveTo({-10, 5});
    Seconds(2);
    EXPECT_NEAR(X(), 9 - HalfWidth(), 1e-3f);
    world.Release({-10, 5});
    Seconds(1);
    EXPECT_NEAR(X(), 9 - HalfWidth(), 1e-3f);
}

TEST_F(CameraTest, AnAnimalHeldNearTheRightEdgeScrollsTheViewAtItsSpeed) {
    GrowingAnimal* a = world.GetHouse().AddAnimal(world.GetHouse().allFormulasContainer->formulas.data(), false);
    world.Frame();
    DevelopedStage& baby = *a->DevelopedStage();
    baby.state.CurrentStage = Stage::EarlyHatched;
    baby.UpdateVisualStage();
    baby.Object().SetWorldPosition({-1, -5, 0});
    world.Frame();
    world.Press({-1, -4.5f});
    ASSERT_EQ(world.GetHouseInput().Selected(), &baby);
    // Held in the middle nothing scrolls; at 90 % of the width the goal moves (0.9 - 0.8) x 250 =
    // 25 units a second, and the view eases after it up to its room's right limit.
    world.MoveTo({0, -4});
    Seconds(1);
    EXPECT_NEAR(X(), 0, 1e-4f);
    const float ninety = -HalfWidth() + 0.9f * 2 * HalfWidth();
    world.MoveTo({ninety, -4});
    Seconds(0.1);
    EXPECT_GT(X(), 0.5f);
    Seconds(2);
    EXPECT_NEAR(X(), 9 - HalfWidth(), 1e-3f);
    world.Release({ninety, -4});
}

TEST_F(CameraTest, AGlideEndsExactlyOnItsClampedTargetAndAPauseKeepsThePlaceToComeBackTo) {
    camera().SetTargetPos({3, 7, 0});
    EXPECT_TRUE(camera().IsMovingToTarget());
    Seconds(3);
    EXPECT_FALSE(camera().IsMovingToTarget());
    EXPECT_FLOAT_EQ(X(), 3);
    EXPECT_EQ(world.Camera().Object().WorldPosition().y, 0) << "only the horizontal coordinate glides";

    camera().SetTargetPos({40, 0, 0});
    Seconds(3);
    EXPECT_FLOAT_EQ(X(), 9 - HalfWidth());

    camera().TeleportCameraTo({-2, 5, 0});
    EXPECT_FLOAT_EQ(X(), -2);
    camera().PauseCamera();
    EXPECT_TRUE(camera().IsPaused());
    world.Press({0, 5});
    world.MoveTo({-3, 5});
    Seconds(1);
    world.Release({-3, 5});
    camera().ResumeCamera();
    EXPECT_FLOAT_EQ(X(), -2) << "back where it was before the pause, not at the room's centre";
    Seconds(1);
    EXPECT_FLOAT_EQ(X(), -2);
}

TEST_F(CameraTest, ARoomChangeDuringAGlideEndsTheGlideSoTheHouseTakesTouchesAgain) {
    camera().SetTargetPos({4, 0, 0});
    world.Frame();
    ASSERT_TRUE(camera().IsMovingToTarget());
    camera().SetRoom(FormulaRarity::Rare, true);
    EXPECT_FALSE(camera().IsMovingToTarget());
    Seconds(2.1);
    EXPECT_FALSE(camera().IsMovingToTarget());
    EXPECT_FALSE(camera().IsFading());
    // A glide to the origin is a glide like any other.
    camera().SetRoom(FormulaRarity::Common, false);
    camera().TeleportCameraTo({3, 0, 0});
    camera().SetTargetPos({0, 0, 0});
    EXPECT_TRUE(camera().IsMovingToTarget());
    Seconds(3);
    EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(CameraTest, PanningPutsAnOpenFoodListAway) {
    auto* food = world.engine.CurrentScene()->Services().Get<PanelFood>().Get();
    ASSERT_NE(food, nullptr);
    food->Show();
    Seconds(0.5);
    ASSERT_TRUE(food->IsFoodPanelOpened());
    world.Press({0, 5});
    world.MoveTo({-1, 5});
    EXPECT_EQ(food->CurrentState(), "Hide");
    world.Release({-1, 5});
}

}  // namespace
}  // namespace game
