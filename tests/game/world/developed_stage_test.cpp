/*
 * Plays animals through their whole life in a small test world and checks the state, looks,
 * sounds, analytics and wallet that result. The fixture builds a world with one formula and one
 * common room, and its helpers add an egg, a baby in a chosen stage or a seat, each followed by a
 * frame because new objects become ready in their start step. Tests then write the animal's state
 * directly, advance time and read the results back. Time has two sources that must not be mixed
 * up: frames make play time pass, while the wall clock moves the timers that are kept as UTC
 * ticks.
 */
#include "game/world/developed_stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/skeleton_animation.h"
#include "engine/physics/collider2d.h"
#include "engine/render/renderer.h"
#include "fixture/test_world.h"
#include "game/world/animal_interaction_object.h"
#include "game/world/growing_animal.h"
#include "game/world/house_nest.h"

namespace game {
namespace {

using testing::ContentBuilder;
using testing::TestWorld;

// An item an animal can be dropped on; it records its seat changes.
class TestSeat : public AnimalInteractionObject, public ISelectable {
public:
    bool CanPickup() override { return false; }
    void OnPickup() override {}
    void OnDrop(ISelectable*) override {}
    void OnClick() override {}
    engine::SceneObject& GetTransform() override { return Object(); }
    int GetSortingOrder() override { return 0; }
    // The item's analytics name comes from this one: the seat test expects a drop on it to be
    // logged as "Couch", so the leading "House" is not reported.
    std::string SelectableClassName() const override { return "HouseCouch"; }

    std::vector<bool> seated;  // per OnAnimalSet: true for an animal, false for nobody

protected:
    void OnAnimalSet(DevelopedStage* animal) override { seated.push_back(animal != nullptr); }
};

struct AnimalTest : ::testing::Test {
    TestWorld world{
        ContentBuilder().Formula("f.bunny", FormulaRarity::Common, true).Room(FormulaRarity::Common).Build()};

    void SetUp() override {
        // The catalogue entry is edited in place before the world starts, so the animals created
        // later by the helpers grow from these values.
        GrowFormula& f = world.content.catalogue.formulas[0];
        // Length of a stay on a matching seat, in seconds; the seat tests count on it when they
        // expect an end 20 s ahead and move the clock by 20 or 23.
        f.NeedsFullfillTime = 20;
        // The offset of -1 puts the shadow's point one unit under the animal, which the lift
        // calculation of the shadow test relies on.
        f.Template.shadow = {"shadow", {1.8f, 0.5f}, {0, -1}};
        world.Start();
    }

    House& house() const { return world.GetHouse(); }
    const GrowFormula* formula() const { return &world.content.catalogue.formulas[0]; }
    // The floor of the test room: x in [-8.5, 8.5], y in [-8, -3].
    const core::Box2& floor() const { return house().GetRoomData(FormulaRarity::Common)->groundColliders[0]; }

    // Adds an animal that begins as an egg in a nest with its hatch timer still running. The
    // reference stays good only until the animal's object is destroyed.
    DevelopedStage& AddEgg() {
        GrowingAnimal* a = house().AddAnimal(formula(), true);
        world.Frame();  // its start step
        return *a->DevelopedStage();
    }

    // A baby standing still on the floor at `at`.
    DevelopedStage& AddBaby(core::Vec3 at = {0, -5, 0}, Stage stage = Stage::EarlyHatched) {
        GrowingAnimal* a = house().AddAnimal(formula(), false);
        world.Frame();
        DevelopedStage& d = *a->DevelopedStage();
        // The stage is written straight into the state, past the upgrade methods and their
        // rewards, so the look has to be refreshed by hand afterwards.
        d.state.CurrentStage = stage;
        d.UpdateVisualStage();
        d.Object().SetWorldPosition(at);
        // With the target equal to the position the animal has nowhere to walk or fall to, so the
        // tests can measure its movement from a known point.
        d.SetTargetPos(at);
        d.state.CurrentMovementPattern = MovementPattern::Idle;
        // The pattern timer runs down to the next choice of movement; 1000 s outlasts the tests
        // that need a still animal. The wandering test sets it to 0 to get a choice at once.
        d.state.MovementPatternTimer = 1000;
        return d;
    }

    // Adds a seat with a 2 by 2 collider that serves `need`. Need::Unknown makes an item that
    // serves no need and keeps its animal until it is taken off.
    TestSeat& AddSeat(Need need, core::Vec3 at = {3, -1, 0}) {
        engine::SceneObject& o = world.engine.CurrentScene()->CreateObject("Seat");
        o.SetWorldPosition(at);
        engine::Collider2D::Box(o, {2, 2});
        auto& seat = o.AddComponent<TestSeat>();
        seat.UniqueId = "item.seat";
        seat.SoldInTheShop = false;
        seat.needType = need;
        seat.animalEarlyHatchAnimationName = {"HATCH SLEEPY"};
        world.Frame();  // ready from its start step
        return seat;
    }

    // Lets play time pass in frames of a sixtieth of a second, rounded to the nearest whole frame:
    // 1.1 s is 66 frames. The tests stop a few frames before and after a deadline instead of
    // exactly on it.
    void Seconds(double s) {
        for (int i = 0, n = static_cast<int>(std::lround(s * 60)); i < n; ++i) world.Frame();
    }
    // Moves the clock without running a frame, as if the game had been closed. The animal reacts
    // in the next frame, so callers follow it with world.Frame().
    void WallClock(double s) { world.engine.GetClock().AdvanceWallClock(core::SecondsToTicks(s)); }
    static std::string Plays(const engine::Ref<engine::SkeletonAnimation>& look) { return look->State().CurrentName(); }
    // Counts exact matches of the whole recorded line, so a call with another amount or name is
    // not counted.
    int Count(const std::vector<std::string>& calls, const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
};

// One egg from its timer to the early hatch, step by step.
TEST_F(AnimalTest, AnEggIsTappedOpenAfterItsTimerFedTwiceWhileHungryAndHatchesEarlyOnce) {
    DevelopedStage& egg = AddEgg();
    HouseNest* nest = house().GetNestById("nest.daycare.1");
    ASSERT_EQ(nest->Animal(), egg.GrowAnimal.Get());

    enum class Do { Tap, Feed, Wait, TimerRunsOut, Upgrade };
    // One action and the full state expected right after it. A null eggPlays skips the animation
    // check, which is needed once the egg look has been switched off.
    struct Step {
        Do action;
        double seconds;
        bool ate;  // what FeedAnimal answers
        Stage stage;
        int clicks, feeds;
        const char* eggPlays;
        int coins;
    };
    // Four taps after the timer open the egg, and two meals finish it. Food is taken only while
    // "HATCH HUNGRY" plays: it is refused before the egg opens, right after the last crack and
    // during a meal. The waits of 1.1 s let a one-time animation run out so that the next one
    // starts. An upgrade does nothing before ReadyToEarlyHatch, and repeating it afterwards leaves
    // the coins at 50.
    const Step steps[] = {
        {Do::Tap, 0, false, Stage::Egg, 0, 0, "EGG IDLE", 0},  // offers the video instead
        {Do::Feed, 0, false, Stage::Egg, 0, 0, "EGG IDLE", 0},
        {Do::TimerRunsOut, 0, false, Stage::Egg, 0, 0, "EGG JUMP", 0},
        {Do::Tap, 0, false, Stage::Egg, 1, 0, "EGG CRACK1", 0},
        {Do::Wait, 1.1, false, Stage::Egg, 1, 0, "EGG CRACK1 JUMP", 0},
        {Do::Tap, 0, false, Stage::Egg, 2, 0, "EGG CRACK2", 0},
        {Do::Tap, 0, false, Stage::Egg, 3, 0, "EGG CRACK3", 0},
        {Do::Feed, 0, false, Stage::Egg, 3, 0, "EGG CRACK3", 0},
        {Do::Tap, 0, false, Stage::Hatched, 4, 0, "EGG CRACK4", 0},
        {Do::Feed, 0, false, Stage::Hatched, 4, 0, "EGG CRACK4", 0},  // not yet hungry-looking
        {Do::Upgrade, 0, false, Stage::Hatched, 4, 0, "EGG CRACK4", 0},
        {Do::Wait, 1.1, false, Stage::Hatched, 4, 0, "HATCH SUCCESS", 0},
        {Do::Wait, 1.0, false, Stage::Hatched, 4, 0, "HATCH HUNGRY", 0},
        {Do::Feed, 0, true, Stage::Hatched, 4, 1, "HATCH EAT", 0},
        {Do::Feed, 0, false, Stage::Hatched, 4, 1, "HATCH EAT", 0},
        {Do::Wait, 1.1, false, Stage::Hatched, 4, 1, "HATCH SLEEPY", 0},
        {Do::Wait, 1.0, false, Stage::Hatched, 4, 1, "HATCH HUNGRY", 0},
        {Do::Feed, 0, true, Stage::ReadyToEarlyHatch, 4, 2, "HATCH EAT", 0},
        {Do::Wait, 1.1, false, Stage::ReadyToEarlyHatch, 4, 2, "HATCH IDLE", 0},
        {Do::Upgrade, 0, false, Stage::EarlyHatched, 4, 2, nullptr, 50},
        {Do::Upgrade, 0, false, Stage::EarlyHatched, 4, 2, nullptr, 50},
    };
    int i = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE("step " + std::to_string(i++));
        // Starts as false for each step, so the steps that do not feed compare equal to the false
        // in their rows.
        bool ate = false;
        switch (s.action) {
            case Do::Tap:
                egg.OnClick();
                break;
            case Do::Feed:
                ate = egg.FeedAnimal();
                break;
            case Do::Wait:
                Seconds(s.seconds);
                break;
            case Do::TimerRunsOut:
                // Ten seconds take the clock past this egg's hatch time; the frame after it is
                // what switches the egg to its jumping animation.
                WallClock(10);
                world.Frame();
                break;
            case Do::Upgrade:
                egg.UpgradeToEarlyHatchedStage();
                break;
        }
        EXPECT_EQ(ate, s.ate);
        EXPECT_EQ(egg.state.CurrentStage, s.stage);
        EXPECT_EQ(egg.state.CurrentEggClicks, s.clicks);
        EXPECT_EQ(egg.state.CurrentEggFeeds, s.feeds);
        if (s.eggPlays) {
            EXPECT_EQ(Plays(egg.eggSkeletonAnimation), s.eggPlays);
        }
        EXPECT_EQ(house().wallet.Coins, s.coins);
    }

    // Comparing the whole list also proves that the four taps after the timer offered no further
    // video.
    EXPECT_EQ(world.ads.offers, std::vector<AdSource>{AdSource::SpeedUpHatching});
    // Five taps were made but four are heard: the early one that offered the video neither cracks
    // the egg nor makes its sound.
    EXPECT_EQ(Count(world.sounds.calls, "play TapOnEggCrackAndStars"), 4);
    EXPECT_EQ(Count(world.sounds.calls, "vibrate pop"), 4);
    EXPECT_EQ(Count(world.sounds.calls, "play EggCrackedCharacterRevealed"), 1);
    // One sound for each accepted meal; the four refused ones stay silent.
    EXPECT_EQ(Count(world.sounds.calls, "play CharacterChewFood"), 2);
    EXPECT_EQ(Count(world.sounds.calls, "play CharacterJumpFromNest"), 1);
    // The upgrade was called three times, once too early and once too late, and the reward is
    // logged for the middle call alone.
    EXPECT_EQ(Count(world.analytics.Lines(), "coins_earned source=animal_levelup amount=50"), 1);
    EXPECT_EQ(Count(world.analytics.Lines(), "animal_hatched name=Kind f.bunny"), 1);
    EXPECT_EQ(Count(world.screens.calls, "FlyCurrencyIcons coins 3"), 1);
    // The only animal: the food tutorial came 1.5 s after the hatch and the panel closed with the early hatch.
    EXPECT_EQ(Count(world.screens.calls, "ShowFoodTutorial"), 1);
    EXPECT_FALSE(world.screens.foodPanelOpen);
    EXPECT_FALSE(nest->HasAnimal()) << "a hatched baby leaves its nest";
    EXPECT_FALSE(egg.GrowAnimal->HouseNest);
    // The upgrade swaps which look is active, which is why the last rows of the table have no egg
    // animation to compare.
    EXPECT_TRUE(egg.earlyHatchedAnimation->Object().ActiveSelf());
    EXPECT_FALSE(egg.eggSkeletonAnimation->Object().ActiveSelf());
    EXPECT_EQ(Plays(egg.earlyHatchedAnimation), "HATCH SUCCESS");
    EXPECT_TRUE(egg.CanPickup());
}

TEST_F(AnimalTest, ClosingTheFoodTutorialOpensTheFoodPanelOnce) {
    DevelopedStage& egg = AddEgg();
    // Setting the hatch time to the present ends the timer without moving the clock, so the four
    // taps can follow at once with no frame between them.
    egg.state.EggHatchTime = world.engine.GetClock().UtcNow();
    for (int i = 0; i < 4; ++i) egg.OnClick();
    // The tutorial is due 1.5 s after the hatch. It is checked at 1.4 s and again at 1.6 s, so
    // that a rounding of one frame cannot decide the result.
    Seconds(1.4);
    EXPECT_EQ(Count(world.screens.calls, "ShowFoodTutorial"), 0);
    Seconds(0.2);
    // Closing succeeds only while a tutorial is showing, so this also proves that it has appeared
    // by now.
    ASSERT_TRUE(world.screens.CloseFoodTutorial());
    Seconds(0.5);  // the panel slides up
    EXPECT_TRUE(house().IsFoodPanelOpen());
    EXPECT_FALSE(world.screens.CloseFoodTutorial()) << "the tutorial shows once";
}

TEST_F(AnimalTest, AWatchedSpeedUpVideoEndsTheEggTimerAndOneFinishingAfterAMergeFindsNoAnimal) {
    DevelopedStage& egg = AddEgg();
    egg.OnClick();
    ASSERT_FALSE(egg.EggTimerExpired());
    ASSERT_TRUE(world.ads.CompleteRewardedVideo());
    EXPECT_TRUE(egg.EggTimerExpired());
    EXPECT_EQ(egg.state.CurrentEggClicks, 0) << "the tap that offered the video does not count";

    // The second egg has a video pending when it is destroyed, as happens to an animal used up in
    // a merge. The reward callback must therefore find out for itself whether its animal still
    // exists.
    DevelopedStage& other = AddEgg();
    other.OnClick();
    world.engine.CurrentScene()->Destroy(other.GrowAnimal->Object());
    world.Frame();
    EXPECT_TRUE(world.ads.CompleteRewardedVideo()) << "runs, and reaches nothing";
}

TEST_F(AnimalTest, TheFeedRewardComesOneSecondLaterAndNeverToADestroyedAnimal) {
    DevelopedStage& baby = AddBaby();
    baby.state.NeedsTimer = 100;
    baby.state.CurrentNeed = Need::Hungry;
    ASSERT_TRUE(baby.FeedAnimal());
    // The need is cleared as soon as the food is taken, but the energy for it is paid a second
    // later.
    EXPECT_EQ(baby.state.CurrentNeed, Need::Unknown);
    EXPECT_EQ(Plays(baby.earlyHatchedAnimation), "HATCH EAT");
    Seconds(0.9);
    // The wallet starts with 20 energy. After 0.9 s nothing has been added; after 1.1 s the one
    // point has arrived.
    EXPECT_EQ(house().wallet.Energy, 20);
    Seconds(0.2);
    EXPECT_EQ(house().wallet.Energy, 21);
    EXPECT_EQ(Count(world.analytics.Lines(), "energy_earned source=animal_taking_care amount=1"), 1);

    baby.state.CurrentNeed = Need::Hungry;
    ASSERT_TRUE(baby.FeedAnimal());
    // The animal goes while its reward is still waiting, so the delayed payment must be dropped
    // and the wallet stays at 21.
    world.engine.CurrentScene()->Destroy(baby.GrowAnimal->Object());
    Seconds(1.5);
    EXPECT_EQ(house().wallet.Energy, 21);

    // This baby has no need. The food is accepted, yet no energy follows, because the reward is
    // for meeting the hunger and not for the meal.
    DevelopedStage& full = AddBaby();
    EXPECT_TRUE(full.FeedAnimal()) << "the food is used even when the animal was not hungry";
    Seconds(1.5);
    EXPECT_EQ(house().wallet.Energy, 21);
}

// The need bag: each need of the room once per round, in random order, never twice in a row.
TEST_F(AnimalTest, NeedsComeRoundFromTheRoomsBag) {
    struct Case {
        std::vector<Need> room;
        int draws;
    };
    const Case cases[] = {
        {{Need::Hungry, Need::Bored, Need::Sleepy}, 30},
        {{Need::Bathtub, Need::Toilet}, 10},
        {{Need::Sleepy}, 5},  // a one-need room keeps producing its need
        {{}, 3},              // a room without needs produces none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.room.size()) + " needs");
        // The room's needs are changed in the content and the world is restarted, so that each
        // case begins with a room and a bag made from its own list.
        world.content.rooms[0].data.needs = c.room;
        world.Restart();
        DevelopedStage& baby = AddBaby();
        std::vector<Need> drawn;
        for (int i = 0; i < c.draws; ++i) {
            // Cleared before each draw, so that what is read afterwards comes from this draw and
            // not from the one before. In the room without needs it simply stays Unknown.
            baby.state.CurrentNeed = Need::Unknown;
            baby.GenerateNextNeed();
            drawn.push_back(baby.state.CurrentNeed);
        }
        if (c.room.empty()) {
            EXPECT_EQ(drawn, std::vector<Need>(3, Need::Unknown));
            continue;
        }
        // The first round holds every need once; after it the need just drawn is left out of the
        // refilled bag, so no need comes twice in a row.
        const std::size_t n = c.room.size();
        // Multisets ignore the order, which is random, and still catch a need that is missing or
        // drawn twice in the first round.
        EXPECT_EQ(std::multiset<Need>(drawn.begin(), drawn.begin() + static_cast<std::ptrdiff_t>(n)),
                  std::multiset<Need>(c.room.begin(), c.room.end()));
        for (std::size_t i = 1; i < drawn.size(); ++i) {
            // With three needs, a round ending on Sleepy is followed by a bag of Hungry and Bored.
            // With a single need, leaving out the last one would empty the bag, so there the
            // repeat is expected.
            if (n >= 2) {
                EXPECT_NE(drawn[i], drawn[i - 1]) << i;
            } else {
                EXPECT_EQ(drawn[i], c.room[0]) << i;
            }
        }
    }
}

TEST_F(AnimalTest, ANeedArisesOnlyAfterTheCalmTimeOfPlayAndAHatchedEggIsAlwaysHungry) {
    DevelopedStage& baby = AddBaby();
    // The calm time is 50 s. Two single frames bring the timer to about 49.93, still calm, and the
    // six frames of the last 0.1 s take it to about 50.03, where a need arises.
    baby.state.NeedsTimer = 49.9f;
    world.Frame();
    EXPECT_EQ(baby.state.CurrentNeed, Need::Unknown);
    WallClock(3600);  // the game closed: the calm time does not pass
    world.Frame();
    EXPECT_EQ(baby.state.CurrentNeed, Need::Unknown);
    Seconds(0.1);
    EXPECT_NE(baby.state.CurrentNeed, Need::Unknown);
    const Need first = baby.state.CurrentNeed;
    Seconds(60);
    EXPECT_EQ(baby.state.CurrentNeed, first) << "a need stays until it is met";

    DevelopedStage& hatched = AddBaby({2, -5, 0}, Stage::Hatched);
    hatched.state.NeedsTimer = 100;
    // Drawn directly, not by waiting: before the early hatch the result must be Hungry whatever
    // the room's bag holds.
    hatched.GenerateNextNeed();
    EXPECT_EQ(hatched.state.CurrentNeed, Need::Hungry);

    // AddBaby with Stage::Egg gives an unopened egg outside a nest. Its timer is far past the calm
    // time, so its stage alone keeps it from getting a need.
    DevelopedStage& egg = AddBaby({4, -5, 0}, Stage::Egg);
    egg.state.NeedsTimer = 100;
    world.Frame();
    EXPECT_EQ(egg.state.CurrentNeed, Need::Unknown) << "an unopened egg has no needs";
}

TEST_F(AnimalTest, AnAnimalInAMaskingSeatIsDrawnOnlyOutsideItsMaskUntilItLeaves) {
    TestSeat& seat = AddSeat(Need::Bathtub, {3, -1, 0});
    seat.spriteMaskInteraction = AnimalInteractionObject::MaskInteraction::VisibleOutsideMask;
    seat.maskOffset = {0, 0.5f};
    seat.maskSize = {2, 1};
    DevelopedStage& baby = AddBaby();
    baby.state.NeedsTimer = 100;
    baby.state.CurrentNeed = Need::Bathtub;
    baby.OnDrop(&seat);
    ASSERT_EQ(seat.CurrentAnimal(), &baby);
    EXPECT_TRUE(baby.IsMasked());
    // The mask is centred on the seat plus its offset, (3, -1) + (0, 0.5) = (3, -0.5). Half of its
    // 2 by 1 size to each side gives the corners (2, -1) and (4, 0).
    const engine::DrawRect expected{{2, -1}, {4, 0}};
    // The mask is set on all three looks, also the inactive ones, so a change of stage while
    // seated would not lose it.
    for (const auto& look : {baby.eggSkeletonAnimation, baby.earlyHatchedAnimation, baby.adultSkeletonAnimation}) {
        ASSERT_TRUE(look->maskOutside);
        EXPECT_EQ(*look->maskOutside, expected);
    }
    engine::DrawList list;
    baby.earlyHatchedAnimation->Draw(list);
    ASSERT_FALSE(list.Empty());
    EXPECT_EQ(list.Items()[0].maskOutside, expected) << "its pictures carry the mask to the backend";
    // The seat is emptied from its own side, without a pickup, and the animal must still be told
    // to drop its mask.
    seat.SetAnimal(nullptr);
    EXPECT_FALSE(baby.IsMasked());
    EXPECT_FALSE(baby.earlyHatchedAnimation->maskOutside);
}

TEST_F(AnimalTest, AMatchingItemKeepsTheAnimalForItsStayThenPaysEnergyAndLetsItDrop) {
    TestSeat& seat = AddSeat(Need::Sleepy);
    DevelopedStage& baby = AddBaby();
    baby.state.NeedsTimer = 100;
    baby.state.CurrentNeed = Need::Sleepy;
    // Starts the animal at the height of the seat, two units above the floor's top edge at -3, so
    // that it has a distance to fall when the stay ends.
    baby.Object().SetWorldPosition({3, -1, 0});
    baby.OnDrop(&seat);
    ASSERT_EQ(seat.CurrentAnimal(), &baby);
    EXPECT_EQ(baby.CurrentInteractionObject.Get(), &seat);
    // The end of the stay is stored as a point in UTC time, not as a remaining duration, so it
    // also passes while the game is closed.
    EXPECT_EQ(baby.state.NeedsFullfillTimer, world.engine.GetClock().UtcNow() + 20 * core::kTicksPerSecond);
    EXPECT_EQ(Count(world.analytics.Lines(), "item_used name=Couch"), 1);
    EXPECT_FALSE(baby.CanPickup()) << "not while its need is being met";
    // The seat's animation, the drawing order and the hidden shadow are checked only after a frame
    // has been run with the animal seated.
    world.Frame();
    EXPECT_EQ(Plays(baby.earlyHatchedAnimation), "HATCH SLEEPY") << "the item's animation for the baby";
    EXPECT_EQ(baby.GetSortingOrder(), seat.animalSortingOrder);
    EXPECT_FALSE(baby.Shadow()->ActiveSelf());

    // Exactly the length of the stay: the end itself already counts as finished.
    WallClock(20);
    world.Frame();
    EXPECT_EQ(seat.CurrentAnimal(), nullptr);
    EXPECT_EQ(seat.seated, (std::vector<bool>{true, false}));
    EXPECT_EQ(baby.state.CurrentNeed, Need::Unknown);
    EXPECT_EQ(baby.state.NeedsFullfillTimer, 0);
    // The need timer went from 100 back to about zero, so a full calm time has to pass before the
    // next need.
    EXPECT_LT(baby.state.NeedsTimer, 0.1f);
    EXPECT_EQ(house().wallet.Energy, 21);
    EXPECT_EQ(Count(world.screens.calls, "FlyCurrencyIcons energy 1"), 1) << "the need was met in play";
    // Leaving a seat after a finished stay is a gentle drop at 10 units a second; an animal let go
    // by hand falls at 40.
    EXPECT_EQ(baby.DropSpeed(), 10);
    EXPECT_EQ(Plays(baby.earlyHatchedAnimation), "HATCH LEVEL UP");

    // It settles on the floor at 10 units a second.
    const float y0 = baby.Object().WorldPosition().y;
    world.Frame();
    EXPECT_NEAR(y0 - baby.Object().WorldPosition().y, 10.0f / 60, 1e-3f);
    // The two units down to the floor take about 0.2 s at this speed, so two seconds are ample.
    Seconds(2);
    EXPECT_LE(baby.Object().WorldPosition().y, floor().Top() + 0.1f + 1e-4f);
}

TEST_F(AnimalTest, AStayThatEndedWhileTheGameWasClosedPaysWithAPop) {
    TestSeat& seat = AddSeat(Need::Sleepy);
    DevelopedStage& baby = AddBaby();
    baby.state.NeedsTimer = 100;
    baby.state.CurrentNeed = Need::Sleepy;
    baby.OnDrop(&seat);
    WallClock(23);  // exactly 3 s past the end of the stay
    world.Frame();
    // The energy is paid in full. Only the flying icon is left out, because at 3 s late the stay
    // counts as ended outside of play, while the test before ends it on time and sees the fly.
    EXPECT_EQ(house().wallet.Energy, 21);
    EXPECT_EQ(Count(world.screens.calls, "FlyCurrencyIcons energy 1"), 0);
}

TEST_F(AnimalTest, AnItemOfAnotherNeedThrowsTheAnimalOffAfterASecondAndOneWithoutANeedKeepsIt) {
    TestSeat& other = AddSeat(Need::Bathtub);
    TestSeat& chair = AddSeat(Need::Unknown, {-3, -1, 0});
    DevelopedStage& baby = AddBaby();
    baby.state.NeedsTimer = 100;
    baby.state.CurrentNeed = Need::Hungry;
    baby.OnDrop(&other);
    // On an item that does not meet its need the animal may be taken off at any moment, unlike
    // during a matching stay.
    EXPECT_TRUE(baby.CanPickup());
    // Still seated after 0.5 s and thrown off by 1.1 s, on either side of the one second it is
    // kept.
    Seconds(0.5);
    EXPECT_EQ(other.CurrentAnimal(), &baby);
    Seconds(0.6);
    EXPECT_EQ(other.CurrentAnimal(), nullptr);
    EXPECT_EQ(baby.state.NeedsFullfillTimer, 0) << "a stay that ends unmet leaves no timer behind";
    EXPECT_EQ(house().wallet.Energy, 20);

    baby.OnDrop(&chair);
    // Five seconds are well past the point where the other item threw it off, so the chair really
    // keeps it.
    Seconds(5);
    EXPECT_EQ(chair.CurrentAnimal(), &baby);
    // Picking the animal up must release the seat as well, or the chair would stay occupied by an
    // animal that is elsewhere.
    baby.OnPickup();
    EXPECT_EQ(chair.CurrentAnimal(), nullptr);
    EXPECT_EQ(baby.state.NeedsFullfillTimer, 0);

    // Fed later, the hungry animal is paid as in play, with the fly.
    ASSERT_TRUE(baby.FeedAnimal());
    Seconds(1.1);
    EXPECT_EQ(Count(world.screens.calls, "FlyCurrencyIcons energy 1"), 1);
}

TEST_F(AnimalTest, AnAnimalDestroyedWhileSeatedOrNestedFreesItsSeatAndItsNest) {
    TestSeat& seat = AddSeat(Need::Sleepy);
    DevelopedStage& baby = AddBaby();
    baby.OnDrop(&seat);
    DevelopedStage& egg = AddEgg();
    HouseNest* nest = house().GetNestById("nest.daycare.1");
    ASSERT_EQ(nest->Animal(), egg.GrowAnimal.Get());
    // Both animals go in the same frame, one from a seat and one from a nest, and each place has
    // to be freed without help from the animal's normal way of leaving.
    world.engine.CurrentScene()->Destroy(baby.GrowAnimal->Object());
    world.engine.CurrentScene()->Destroy(egg.GrowAnimal->Object());
    world.Frame();
    EXPECT_EQ(seat.CurrentAnimal(), nullptr);
    EXPECT_EQ(seat.seated, (std::vector<bool>{true, false})) << "the item ran its leave reaction";
    EXPECT_EQ(house().GetFreeNest(FormulaRarity::Common), nest);
    // The egg's timer display lives under the canvas and not under the egg, so it has to be
    // removed separately.
    EXPECT_EQ(world.engine.CurrentScene()->Find("Canvas/EggTimers")->Children().size(), 0u);
    // Runs on past the second after which a seated animal would be thrown off, so an update that
    // still reached a destroyed animal would show up here.
    Seconds(1);
}

// The shadow by how far its point (1 under the animal) is lifted over the floor; its reach is 10.
TEST_F(AnimalTest, TheShadowFadesAndGrowsWithTheLiftAndStaysFiniteBeyondItsReach) {
    struct Case {
        float lift;
        float alpha;  // approximately
        bool grown;
    };
    // The alpha falls evenly with the lift, 1 - lift / 10: a lift of 5 gives 0.5, and from 10 on
    // it stays at 0. For lift 5 the animal starts at 3.67, falls 0.67 to 3, and its shadow point
    // at 2 is 5 above the floor's top edge at -3.
    const Case cases[] = {{0, 1, false}, {5, 0.5f, true}, {10.5f, 0, false}, {25, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("lift " + std::to_string(c.lift));
        DevelopedStage& baby = AddBaby();
        // Lifted so that after the frame's fall at 40 units a second the lift is exact.
        baby.Object().SetWorldPosition({0, floor().Top() + 1 + c.lift + 40.0f / 60, 0});
        world.Frame();
        engine::SceneObject* shadow = baby.Shadow();
        ASSERT_NE(shadow, nullptr);
        EXPECT_TRUE(shadow->ActiveSelf());
        const core::Vec3 s = shadow->LocalScale();
        // Checked for the lifts beyond the reach too, where the fade has reached zero and the
        // growth must not run off to infinity.
        EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
        EXPECT_GE(s.x, 1.0f - 1e-4f);
        if (c.grown) {
            EXPECT_GT(s.x, 1.5f);
        } else if (c.lift >= 10) {
            EXPECT_FLOAT_EQ(s.x, 1.0f) << "beyond its reach the shadow keeps its own scale";
        }
        EXPECT_NEAR(shadow->GetComponent<engine::SpriteRenderer>()->color.a, c.alpha, 0.1f);
        // The shadow lies on the floor whatever the height of the animal; only its size and alpha
        // follow the lift.
        EXPECT_FLOAT_EQ(shadow->WorldPosition().y, floor().Top());
        world.engine.CurrentScene()->Destroy(baby.GrowAnimal->Object());
        world.Frame();
    }
}

TEST_F(AnimalTest, LetGoInMidAirAnAnimalFallsStraightDownAtForty) {
    DevelopedStage& baby = AddBaby();
    baby.Object().SetWorldPosition({1, 4, 0});
    // A drop on nothing: with no item to sit on, the animal gets a target on the floor below it,
    // at y = -3, and keeps its x of 1.
    baby.OnDrop(nullptr);
    EXPECT_EQ(baby.TargetPos().y, floor().Top()) << "the target is the closest floor point";
    world.Frame();
    EXPECT_NEAR(baby.Object().WorldPosition().y, 4 - 40.0f / 60, 1e-3f);
    EXPECT_FLOAT_EQ(baby.Object().WorldPosition().x, 1);
}

TEST_F(AnimalTest, AnimalsLowerOnTheScreenAreDrawnInFront) {
    DevelopedStage& a = AddBaby({0, -4.125f, 0});
    DevelopedStage& b = AddBaby({2, -6, 0});
    world.Frame();
    // The order is the height times -100, rounded: -4.125 gives 412.5 and becomes the even 412,
    // and -6 gives 600. The x position plays no part.
    EXPECT_EQ(a.GetSortingOrder(), 412) << "half to even";
    EXPECT_EQ(b.GetSortingOrder(), 600);
    for (auto* look : {a.eggSkeletonAnimation.Get(), a.earlyHatchedAnimation.Get(), a.adultSkeletonAnimation.Get()})
        EXPECT_EQ(look->sortingOrder, 412);
}

// Hours of wandering, in frames of a quarter second: every position stays on the floor.
TEST_F(AnimalTest, WanderingStaysOnTheFloorForHours) {
    for (Stage stage : {Stage::EarlyHatched, Stage::Upgraded}) {
        SCOPED_TRACE(ToInt(stage));
        DevelopedStage& animal = AddBaby({0, -5, 0}, stage);
        // Overrides the long idle time set by AddBaby, so the animal chooses its first movement
        // right away.
        animal.state.MovementPatternTimer = 0;
        std::set<MovementPattern> patterns;
        std::set<std::string> animations;
        // 28800 frames of 0.25 s make two hours for each stage.
        for (int i = 0; i < 4 * 3600 * 2; ++i) {
            // The clock moves by the same quarter second as the frame, so play time and UTC time
            // stay in step over the whole run.
            core::Ticks now = world.engine.GetClock().UtcNow() + core::kTicksPerSecond / 4;
            world.engine.Frame(0.25, now);
            const core::Vec3 p = animal.Object().WorldPosition();
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << i;
            ASSERT_GE(p.x, floor().Left()) << i;
            ASSERT_LE(p.x, floor().Right()) << i;
            ASSERT_GE(p.y, floor().Bottom()) << i;
            ASSERT_LE(p.y, floor().Top() + 0.1f) << i;
            ASSERT_LE(animal.state.MovementPatternTimer, DevelopedStage::movementPatternDeltaMax);
            patterns.insert(animal.state.CurrentMovementPattern);
            animations.insert(animal.VisibleLook()->State().CurrentName());
        }
        if (stage == Stage::EarlyHatched) {
            EXPECT_EQ(patterns.size(), 2u) << "a baby never runs";
            // The animation name has two spaces and must be matched exactly as the skeleton data
            // spells it.
            EXPECT_TRUE(animations.count("HATCH  WALKING"));
        } else {
            EXPECT_EQ(patterns.size(), 3u);
            EXPECT_TRUE(animations.count("Run"));
        }
        world.engine.CurrentScene()->Destroy(animal.GrowAnimal->Object());
        world.Frame();
    }
}

TEST_F(AnimalTest, AnAdultUpgradeFromTheNestLeavesItAndEndsTheEggTimer) {
    DevelopedStage& egg = AddEgg();
    ASSERT_FALSE(egg.EggTimerExpired());
    // Goes straight from egg to adult without taps or meals. The clock has not moved, so the timer
    // can only have been ended by the upgrade itself.
    egg.UpgradeToAdultStage();
    EXPECT_EQ(egg.state.CurrentStage, Stage::Upgraded);
    EXPECT_TRUE(egg.EggTimerExpired());
    EXPECT_FALSE(egg.GrowAnimal->HouseNest);
    EXPECT_TRUE(egg.adultSkeletonAnimation->Object().ActiveSelf());
    EXPECT_EQ(Plays(egg.adultSkeletonAnimation), "Idle");
    EXPECT_TRUE(egg.CanPickup());
}

TEST_F(AnimalTest, InterfacePreviewsCopyALookIntoScreenSpaceWithItsSkinAndAnimation) {
    DevelopedStage& egg = AddEgg();
    struct Case {
        engine::ObjectRef preview;
        engine::Ref<engine::SkeletonAnimation> look;
        std::string animation;
    };
    const Case cases[] = {{egg.GetEggUIPreviewObject("HATCH IDLE"), egg.eggSkeletonAnimation, "HATCH IDLE"},
                          {egg.GetEearlyHatchUIPreviewObject(""), egg.earlyHatchedAnimation, ""},
                          {egg.GetAdultUIPreviewObject("Idle"), egg.adultSkeletonAnimation, "Idle"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation);
        ASSERT_TRUE(c.preview);
        auto* graphic = c.preview->GetComponent<engine::SkeletonAnimation>();
        ASSERT_NE(graphic, nullptr);
        world.Frame();  // its creation step poses it
        EXPECT_EQ(graphic->space, engine::DrawSpace::Screen);
        // The addresses are compared, not the contents: the preview uses the same skeleton data as
        // the look but has its own pose and animation state.
        EXPECT_EQ(&graphic->GetSkeleton().Data(), &c.look->GetSkeleton().Data());
        EXPECT_EQ(graphic->GetSkeleton().SkinName(), c.look->GetSkeleton().SkinName());
        EXPECT_EQ(graphic->State().CurrentName(), c.animation);
        // The caller owns it: the animal going does not take the preview along.
        EXPECT_EQ(c.preview->Parent(), nullptr);
    }
    world.engine.CurrentScene()->Destroy(egg.GrowAnimal->Object());
    world.Frame();
    // The previews have no parent, so they outlive the animal and it is up to the caller to
    // destroy them.
    for (const Case& c : cases) EXPECT_TRUE(c.preview);
}

}  // namespace
}  // namespace game
