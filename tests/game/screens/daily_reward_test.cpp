/*
 * Checks the daily gifts at two levels: the calendar's arithmetic on stored moments, and the panel
 * acting on a whole test world. The calendar turns a moment into text and back and decides from
 * the last moment, the number collected and the current time whether a gift is due. The panel
 * tests set the house's count and moment, move the clock, collect, and then read the wallet,
 * animals, events and laboratory calls. The count collected is also the index of the next gift, so
 * setting it selects which gift a test receives.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/animation/animator.h"
#include "engine/ui/ui_button.h"
#include "fixture/test_world.h"
#include "game/screens/daily_reward_calendar.h"
#include "game/screens/panel_daily_reward.h"
#include "game/world/developed_stage.h"
#include "game/world/growing_animal.h"
#include "game/world/house.h"

namespace game {
namespace {

using testing::ContentBuilder;
using testing::TestWorld;
using C = DailyRewardCalendar;

constexpr core::Ticks kHour = 3600 * core::kTicksPerSecond;

TEST(DailyRewardCalendarTest, StoresTheMomentWithTheUtcKindAndReadsOnlyItsTicks) {
    const core::Ticks t = 639'000'000'000'000'000;
    // The kind sits in the top two bits, above the ticks. Encode writes kind 1, and Decode masks
    // the bits off, so text with kind 0, 1 or 2 gives the same moment.
    EXPECT_EQ(C::Encode(t), std::to_string(t | (core::Ticks{1} << 62)));
    EXPECT_EQ(C::Decode(C::Encode(t)), t);
    EXPECT_EQ(C::Decode(std::to_string(t)), t) << "a moment written without kind bits";
    EXPECT_EQ(C::Decode(std::to_string(t | (core::Ticks{2} << 62))), t) << "local kind";
    // The whole text must be one number that fits: trailing letters, a leading space and an
    // overflowing value give no moment at all.
    for (const char* bad : {"", "yesterday", "12x", " 12", "99999999999999999999999"})
        EXPECT_EQ(C::Decode(bad), std::nullopt) << bad;
}

TEST(DailyRewardCalendarTest, OneGiftPerWholeDayAfterThePreviousAndSixInAll) {
    const core::Ticks last = 639'000'000'000'000'000;
    // A gift is due from exactly 24 hours after the last one, and waiting 30 days costs nothing.
    // With a stored moment the count must be below six; without one, index 6 is still accepted,
    // while 7 and -1 are refused because no entry exists there. A clock set back gives a negative
    // wait, which is refused too.
    struct Case {
        std::optional<core::Ticks> last;
        int collected;
        core::Ticks now;
        bool available;
    } cases[] = {
        {std::nullopt, 0, last, true},
        {last, 1, last + 24 * kHour - core::kTicksPerSecond * 60, false},  // 23 h 59 min
        {last, 1, last + 24 * kHour, true},
        {last, 5, last + 30 * 24 * kHour, true},
        {last, 6, last + 30 * 24 * kHour, false},
        {std::nullopt, 6, last, true},   // the seventh entry of the table
        {std::nullopt, 7, last, false},  // a damaged save: no gift at a missing index
        {std::nullopt, -1, last, false},
        {last, 2, last - 2 * kHour, false},  // the clock was set back
    };
    for (const Case& c : cases)
        EXPECT_EQ(C::IsRewardAvailable(c.last, c.collected, c.now), c.available)
            << c.collected << " collected, " << (c.now - last) / kHour << " h";
    // After 23 of the 24 hours one hour remains, 3600 seconds. With six collected there is no next
    // gift to wait for, and -1 says so.
    EXPECT_DOUBLE_EQ(C::SecondsLeft(last, 1, last + 23 * kHour), 3600);
    EXPECT_EQ(C::SecondsLeft(last, 6, last), -1);
}

// A world with one unlocked common formula, two locked ones and a legendary. The order matters:
// f.chick is the first locked common kind, and f.dragon is at index 3. The common and legendary
// rooms have one nest each.
struct DailyRewardTest : ::testing::Test {
    TestWorld world{ContentBuilder()
                        .Formula("f.bunny", FormulaRarity::Common, true)
                        .Formula("f.chick", FormulaRarity::Common)
                        .Formula("f.fox", FormulaRarity::Common)
                        .Formula("f.dragon", FormulaRarity::Legendary)
                        .Room(FormulaRarity::Common, 1)
                        .Room(FormulaRarity::Rare)
                        .Room(FormulaRarity::Legendary, 1)
                        .Build()};

    void SetUp() override { world.Start(); }
    House& house() const { return world.GetHouse(); }
    PanelDailyReward& panel() const { return *world.engine.CurrentScene()->Services().Get<PanelDailyReward>(); }
    // Runs real frames at 60 a second, so timers and animations advance with the clock.
    void Seconds(double s) { world.Frame(static_cast<int>(std::lround(s * 60))); }
    // Moves the wall clock without running frames, so a day passes for the calendar but not for
    // screen timers.
    void Days(double d) { world.engine.GetClock().AdvanceWallClock(core::SecondsToTicks(d * 86400)); }
    int Events(const std::string& name) const {
        return static_cast<int>(std::count_if(world.analytics.events.begin(), world.analytics.events.end(),
                                              [&](const auto& e) { return e.name == name; }));
    }
};

TEST_F(DailyRewardTest, TheFirstGiftIsFiveHundredCoinsAtOnceAndTheScreenClosesASecondLater) {
    panel().Show();
    ASSERT_TRUE(panel().IsShown());
    EXPECT_EQ(panel().GiftState(0), "Available");
    EXPECT_EQ(panel().GiftState(1), "NotAvailable");
    ASSERT_EQ(panel().giftAnimators.size(), 6u);
    EXPECT_EQ(panel().giftAnimators[0]->CurrentState(), "Available") << "today's gift bounces";
    EXPECT_EQ(panel().giftAnimators[1]->CurrentState(), "NotAvailable");
    EXPECT_FALSE(panel().giftButtons[1]->interactable);
    // Today's index is 0, so clicking the second gift must leave the count unchanged.
    panel().giftButtons[1]->Click();
    EXPECT_EQ(house().rewardsCollected, 0) << "only today's gift can be taken";
    panel().giftButtons[0]->Click();
    EXPECT_EQ(house().wallet.Coins, 500);
    EXPECT_EQ(house().rewardsCollected, 1);
    EXPECT_EQ(Events("dailyreward_collected"), 1);
    EXPECT_EQ(world.analytics.events.back().name, "dailyreward_collected");
    EXPECT_TRUE(panel().giftCheckMark[0]->ActiveSelf());
    EXPECT_FALSE(panel().giftCheckMark[1]->ActiveSelf());
    EXPECT_EQ(panel().giftAnimators[0]->CurrentState(), "NotAvailable") << "taken: it stands still";
    // Calls the collecting method directly, past the button, to show that it makes its own check
    // of the date.
    panel().CollectNextReward();
    EXPECT_EQ(house().rewardsCollected, 1) << "the next waits a day";
    // The two waits bracket the one-second delay: still shown at 0.9 seconds, closed by 1.1. The
    // same 1.1 seconds are missing from the day left to wait.
    Seconds(0.9);
    EXPECT_TRUE(panel().IsShown());
    Seconds(0.2);
    EXPECT_FALSE(panel().IsShown());
    EXPECT_NEAR(panel().SecondsLeft(), 86400 - 1.1, 0.05);
}

TEST_F(DailyRewardTest, TheSecondGiftIsAGrownAnimalOfTheFirstLockedCommonKindOutsideTheNests) {
    house().rewardsCollected = 1;
    // Together with the next line this puts the last gift exactly 24 hours back, the earliest
    // moment at which the second is due.
    house().lastRewardTime = C::Encode(world.engine.GetClock().UtcNow());
    Days(1);
    panel().CollectNextReward();
    // Stops the test here if no animal was added, since the next line reads the first one.
    ASSERT_EQ(house().AnimalCount(), 1);
    GrowingAnimal* animal = house().LiveAnimals()[0];
    EXPECT_EQ(animal->Formula->UniqueId, "f.chick");
    EXPECT_EQ(animal->DevelopedStage()->state.CurrentStage, Stage::Upgraded);
    EXPECT_FALSE(animal->HouseNest) << "a grown animal needs no nest";
    EXPECT_NE(std::find(house().UnlockedFormulas.begin(), house().UnlockedFormulas.end(), animal->Formula),
              house().UnlockedFormulas.end());
}

TEST_F(DailyRewardTest, FormulaGiftsOpenTheLaboratoryWhenTheirRoomHasAFreeNestAndNothingIsLeftToGiveLater) {
    house().rewardsCollected = 3;
    panel().CollectNextReward();  // the first locked common kind, to grow
    EXPECT_EQ(world.lab.calls, std::vector<std::string>{"ShowLaboratoryFor f.chick"});
    EXPECT_FALSE(world.screens.houseScreenShown);
    EXPECT_EQ(Events("formula_unlocked"), 1);

    Days(1);
    // Drops the call recorded for the chick, so the later check for no calls concerns the dragon
    // alone.
    world.lab.calls.clear();
    house().AddAnimal(&house().allFormulasContainer->formulas[3], true);  // the disco's only nest
    house().rewardsCollected = 4;
    house().lastRewardTime.clear();
    panel().CollectNextReward();  // the dragon: unlocked, but no nest to grow it in
    EXPECT_TRUE(world.lab.calls.empty());
    // The dragon's gift counts as collected although the laboratory stayed closed; it is not held
    // back until a nest is free.
    EXPECT_EQ(house().rewardsCollected, 5);
}

TEST_F(DailyRewardTest, AnUnreadableMomentCountsAsNoneWithAWarning) {
    house().lastRewardTime = "not a time";
    house().rewardsCollected = 2;
    EXPECT_TRUE(panel().IsRewardAvailable());
    EXPECT_TRUE(world.log.Contains("cannot be read"));
    panel().CollectNextReward();
    EXPECT_EQ(house().wallet.Energy, 70);
    // Collecting replaces the unreadable text with the current moment, so the next gift again
    // waits a full day.
    EXPECT_EQ(C::Decode(house().lastRewardTime), world.engine.GetClock().UtcNow());
}

}  // namespace
}  // namespace game
