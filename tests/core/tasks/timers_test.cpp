/*
 * Drives the timers by hand: each Frame advances the clock by a chosen number of seconds and then
 * runs whatever has come due. Since no real time passes, the tests can place a frame exactly on,
 * before or far beyond a due time and count the callbacks. They cover firing order, paused game
 * time, owners that end, cancelling, timers made by timers, the rhythm of repeating timers and
 * callbacks that throw.
 */
#include "core/tasks/timers.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/log.h"

namespace core {
namespace {

struct TimersTest : ::testing::Test {
    Clock clock;
    Timers timers{clock};
    LifetimeToken forever = LifetimeToken::Forever();

    // The clock moves first, so Run already sees this frame's time.
    void Frame(double seconds) {
        clock.BeginFrame(seconds, 0);
        timers.Run();
    }
};

TEST_F(TimersTest, FiresInDueOrderWithTiesInCreationOrder) {
    std::vector<std::string> fired;
    struct Case {
        std::string name;
        double delay;
    };
    for (auto& c : std::vector<Case>{{"c", 3}, {"a1", 1}, {"b", 2}, {"a2", 1}, {"z", 0}, {"late", 9}})
        timers.After(forever, c.delay, [&fired, name = c.name] { fired.push_back(name); });
    Frame(0.5);
    EXPECT_EQ(fired, std::vector<std::string>{"z"});
    // Now at 4.5 s: the timers for 1, 1, 2 and 3 s fire in that order, a1 before a2 because it was
    // created first. The one for 9 s remains.
    Frame(4);
    EXPECT_EQ(fired, (std::vector<std::string>{"z", "a1", "a2", "b", "c"}));
    EXPECT_EQ(timers.Count(), 1u);
}

TEST_F(TimersTest, AOneShotTimerFiresOnceWhenItsGameTimeComes) {
    int fired = 0;
    timers.After(forever, 2, [&] { ++fired; });
    Frame(1.5);
    // At scale 0 the next 100 s add no game time. The timer still stands at 1.5 of its 2 s, and
    // the later 0.5 s completes it.
    clock.SetTimeScale(0);
    Frame(100);
    EXPECT_EQ(fired, 0);
    clock.SetTimeScale(1);
    Frame(0.5);
    EXPECT_EQ(fired, 1);
    Frame(10);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(timers.Count(), 0u);
}

TEST_F(TimersTest, ATimerWhoseOwnerEndedIsDroppedWithoutFiring) {
    Lifetime owner, other;
    int fired = 0;
    timers.After(owner.Token(), 1, [&] { ++fired; });
    timers.Every(owner.Token(), 1, [&] { ++fired; });
    timers.After(forever, 1, [&] { other.End(); });  // fires first and ends the next one's owner
    timers.After(other.Token(), 1, [&] { ++fired; });
    EXPECT_EQ(timers.Count(), 4u);
    owner.End();
    // Ending the owner is enough to take its two timers out of the count; no Run is needed.
    EXPECT_EQ(timers.Count(), 2u);
    Frame(1);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(timers.Count(), 0u);
}

TEST_F(TimersTest, CancelStopsATimerFromOutsideOrFromAnEarlierCallback) {
    int fired = 0;
    auto outside = timers.After(forever, 1, [&] { ++fired; });
    auto later = timers.After(forever, 1, [&] { ++fired; });
    // Both timers are due within the same Frame(2), so a timer that is already due must still be
    // cancellable until its own turn comes.
    timers.After(forever, 0.5, [&] { EXPECT_TRUE(timers.Cancel(later)); });
    EXPECT_TRUE(timers.Cancel(outside));
    EXPECT_FALSE(timers.Cancel(outside));
    Frame(2);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(timers.Cancel(later));
    EXPECT_FALSE(timers.Cancel(12345));
}

TEST_F(TimersTest, ARepeatingTimerCanCancelItself) {
    int fired = 0;
    // Declared before the timer so that the callback can capture it by reference. The callback
    // first runs in a later Frame, when the id has been assigned.
    Timers::TimerId id = 0;
    id = timers.Every(forever, 1, [&] {
        if (++fired == 2) timers.Cancel(id);
    });
    for (int i = 0; i < 10; ++i) Frame(1);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(timers.Count(), 0u);
}

TEST_F(TimersTest, TimersCreatedWhileRunningWaitForTheNextRun) {
    int inner = 0;
    // The inner timer is due at once, yet has to wait. Otherwise a callback that keeps creating
    // zero-delay timers would never let Run return.
    timers.After(forever, 0, [&] { timers.After(forever, 0, [&] { ++inner; }); });
    Frame(0);
    EXPECT_EQ(inner, 0);
    Frame(0);
    EXPECT_EQ(inner, 1);
}

// Frames of 0.375 s never line up with the 1 s interval, so rescheduling from the firing time
// would slip later each beat and fire fewer than 30 times in 30 s.
TEST_F(TimersTest, RepeatingKeepsItsRhythmWhateverTheFrameTimes) {
    std::vector<double> firedAt;
    timers.Every(forever, 1, [&] { firedAt.push_back(clock.Time()); });
    // 80 frames of 0.375 s make exactly 30 s, so the beat due at 30 is still included.
    for (int i = 0; i < 80; ++i) Frame(0.375);
    ASSERT_EQ(firedAt.size(), 30u);
    for (std::size_t k = 0; k < firedAt.size(); ++k) {
        // A beat fires on the first frame at or after its due time, so it is less than one frame
        // late: the beat for 1 s fires at 1.125.
        EXPECT_GE(firedAt[k], static_cast<double>(k + 1));
        EXPECT_LT(firedAt[k], static_cast<double>(k + 1) + 0.375);
    }
}

TEST_F(TimersTest, ARepeatingTimerFarBehindFiresOnceAndSkipsAhead) {
    int fired = 0;
    timers.Every(forever, 1, [&] { ++fired; });
    // 3600 beats have passed, but they collapse into one call, and the next stays on a whole
    // second.
    Frame(3600.5);
    EXPECT_EQ(fired, 1);
    Frame(0.4);
    EXPECT_EQ(fired, 1);
    Frame(0.1);  // 3601: the next beat on the original rhythm
    EXPECT_EQ(fired, 2);
}

TEST_F(TimersTest, FirstDelayDefaultsToOneInterval) {
    int immediate = 0, defaulted = 0, zeroInterval = 0;
    // The last argument is the first delay: 0 fires in the first Run and then again after the 5 s
    // interval.
    timers.Every(
        forever, 5, [&] { ++immediate; }, 0);
    timers.Every(forever, 5, [&] { ++defaulted; });
    timers.Every(forever, 0, [&] { ++zeroInterval; });
    Frame(0);
    EXPECT_EQ(immediate, 1);
    EXPECT_EQ(defaulted, 0);
    EXPECT_EQ(zeroInterval, 1);
    Frame(5);
    EXPECT_EQ(immediate, 2);
    EXPECT_EQ(defaulted, 1);
    EXPECT_EQ(zeroInterval, 2);  // once per Run, however many "intervals" passed
}

TEST_F(TimersTest, AThrowingCallbackIsLoggedAndItsTimerKeepsRepeating) {
    CapturingLogSink log;
    int fired = 0, neighbour = 0;
    timers.Every(forever, 1, [&] {
        ++fired;
        throw std::runtime_error("hungry");
    });
    // Created second, so it fires after the throwing timer in each frame and shows that the
    // exception does not end the run.
    timers.Every(forever, 1, [&] { ++neighbour; });
    for (int i = 0; i < 3; ++i) EXPECT_NO_THROW(Frame(1));
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(neighbour, 3);
    EXPECT_EQ(log.Count(LogLevel::Exception, "hungry"), 3);
}

}  // namespace
}  // namespace core
