/*
 * Checks which animal a dropped food goes to and how long that food then takes to regrow. The
 * fixture starts a world with one formula and one room and adds babies whose place, drawing order
 * and hunger are set by hand. The choice is tested at a point between two animals, and the
 * regrowth by passing later times to the readiness functions instead of waiting.
 */
#include "game/world/food_choice.h"

#include <gtest/gtest.h>

#include "engine/physics/collider2d.h"
#include "fixture/test_world.h"
#include "game/world/developed_stage.h"
#include "game/world/growing_animal.h"
#include "game/world/house.h"

namespace game {
namespace {

using testing::ContentBuilder;
using testing::TestWorld;

struct FoodTest : ::testing::Test {
    TestWorld world{
        ContentBuilder().Formula("f.bunny", FormulaRarity::Common, true).Room(FormulaRarity::Common).Build()};

    void SetUp() override { world.Start(); }
    House& house() const { return world.GetHouse(); }
    core::Ticks Now() { return world.engine.GetClock().UtcNow(); }

    // A baby standing at `at`, drawn at `order`, hungry or not.
    DevelopedStage& Baby(core::Vec3 at, int order, bool hungry) {
        GrowingAnimal* a = house().AddAnimal(house().allFormulasContainer->formulas.data(), false);
        world.Frame();
        DevelopedStage& d = *a->DevelopedStage();
        d.state.CurrentStage = Stage::EarlyHatched;
        d.UpdateVisualStage();
        d.Object().SetWorldPosition(at);
        // Set after the helper's frame, because a frame works the order out again from the
        // animal's height. A caller that runs another frame has to set it once more.
        d.SetSortingOrder(order);
        d.state.CurrentNeed = hungry ? Need::Hungry : Need::Unknown;
        return d;
    }
};

TEST_F(FoodTest, AFoodGoesToTheHungryAnimalOnlyWhenItIsDrawnInFrontOfThoseBeforeIt) {
    struct Case {
        int firstOrder;
        bool firstHungry;
        int secondOrder;
        bool secondHungry;
        int chosen;  // 0 or 1
    };
    // The first animal is the choice until a later one replaces it, which takes a higher order and
    // either hunger of its own or a choice that is not hungry.
    const Case cases[] = {
        {5, false, 3, true, 0},   // the hungry one is behind: the first stays chosen
        {3, false, 5, true, 1},   // the hungry one is in front
        {3, true, 5, false, 0},   // in front but not hungry, against a hungry choice
        {3, false, 5, false, 1},  // neither hungry: the one in front
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        DevelopedStage& first = Baby({-1, -5, 0}, c.firstOrder, c.firstHungry);
        DevelopedStage& second = Baby({1, -5, 0}, c.secondOrder, c.secondHungry);
        // The second's first frame played the first's: its order and need are set again.
        first.SetSortingOrder(c.firstOrder);
        first.state.CurrentNeed = c.firstHungry ? Need::Hungry : Need::Unknown;
        // Halfway between the two colliders, so both animals are in reach and only order and
        // hunger decide.
        const core::Vec2 between = (first.Object().GetComponent<engine::Collider2D>()->WorldCenter() +
                                    second.Object().GetComponent<engine::Collider2D>()->WorldCenter()) *
                                   0.5f;
        EXPECT_EQ(ChooseAnimalForFood(house(), between), c.chosen == 0 ? &first : &second);
        EXPECT_EQ(ChooseAnimalForFood(house(), between + core::Vec2{0, 5}), nullptr) << "out of reach";
        // Both are removed before the next case, or they would still stand at the same spots and
        // compete with the new pair.
        world.engine.CurrentScene()->Destroy(first.GrowAnimal->Object());
        world.engine.CurrentScene()->Destroy(second.GrowAnimal->Object());
        world.Frame();
    }
}

TEST_F(FoodTest, AFoodEatenRegrowsOverFiveMinutesAndAnEggStillWaitingLeavesItReady) {
    GrowingAnimal* egg = house().AddAnimal(house().allFormulasContainer->formulas.data(), true);
    world.Frame();
    ASSERT_FALSE(egg->DevelopedStage()->EggTimerExpired());
    // A refused meal must not use up the food, so the apple is still ready after the egg turns it
    // down.
    EXPECT_FALSE(FeedWithFood(house(), FoodType::Apple, *egg->DevelopedStage(), Now()));
    EXPECT_TRUE(IsFoodReady(house(), FoodType::Apple, Now()));

    DevelopedStage& baby = Baby({0, -5, 0}, 1, true);
    ASSERT_TRUE(FeedWithFood(house(), FoodType::Apple, baby, Now()));
    EXPECT_FLOAT_EQ(FoodReadiness(house(), FoodType::Apple, Now()), 0);
    EXPECT_FALSE(FeedWithFood(house(), FoodType::Apple, baby, Now())) << "not ready again yet";
    // Readiness is the share of the 300 s wait that has passed: 150 s give 0.5, and 900 s are
    // capped at 1.
    EXPECT_FLOAT_EQ(FoodReadiness(house(), FoodType::Apple, Now() + core::SecondsToTicks(150)), 0.5f);
    EXPECT_FLOAT_EQ(FoodReadiness(house(), FoodType::Apple, Now() + core::SecondsToTicks(900)), 1);
    EXPECT_FLOAT_EQ(FoodReadiness(house(), FoodType::Cookie, Now()), 1) << "other foods keep their own time";

    // A picked fruit makes its food ready at once; eating it starts a new wait.
    house().Foods[static_cast<std::size_t>(ToInt(FoodType::Apple))] = Now();
    EXPECT_TRUE(FeedWithFood(house(), FoodType::Apple, baby, Now()));
    // One second short of the full 300, counted from the second meal.
    EXPECT_FALSE(IsFoodReady(house(), FoodType::Apple, Now() + core::SecondsToTicks(299)));
}

}  // namespace
}  // namespace game
