#include "app/frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace app {
namespace {

using Clock = FramePacer::Clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;

// Each frame takes `work` before asking; returns how long the pacer asked to wait each time.
std::vector<Clock::duration> Pace(int fps, const std::vector<Clock::duration>& work) {
    FramePacer pacer(fps);
    Clock::time_point now{std::chrono::seconds(100)};
    std::vector<Clock::duration> waits;
    for (Clock::duration w : work) {
        now += w;
        const Clock::duration wait = pacer.Next(now);
        waits.push_back(wait);
        now += wait;
    }
    return waits;
}

TEST(FramePacer, QuickFramesWaitForTheirDeadline) {
    // 50 fps: a 20 ms period. The first frame starts the schedule.
    auto waits = Pace(50, {milliseconds(0), milliseconds(5), milliseconds(15), milliseconds(1)});
    EXPECT_EQ(waits,
              (std::vector<Clock::duration>{milliseconds(20), milliseconds(15), milliseconds(5), milliseconds(19)}));
}

TEST(FramePacer, ALateFrameStartsAfreshInsteadOfRushingTheNextOnes) {
    auto waits = Pace(50, {milliseconds(0), milliseconds(70), milliseconds(5), milliseconds(5)});
    EXPECT_EQ(waits[1], Clock::duration::zero());
    EXPECT_EQ(waits[2], milliseconds(15)) << "the next deadline is a period after the late frame";
    EXPECT_EQ(waits[3], milliseconds(15));
}

TEST(FramePacer, FramesThatAlreadyWaitedForTheDisplayDoNotSleep) {
    // Presenting with vsync returns at about the deadline, a little early or late.
    auto waits = Pace(50, {milliseconds(0), milliseconds(20), milliseconds(20) - microseconds(300),
                           milliseconds(20) + microseconds(300), milliseconds(20)});
    for (std::size_t i = 1; i < waits.size(); ++i) EXPECT_EQ(waits[i], Clock::duration::zero()) << i;
}

TEST(FramePacer, WaitReturnsWithinAFrame) {
    FramePacer pacer(60);
    const auto start = Clock::now();
    pacer.Wait();
    pacer.Wait();
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));
}

}  // namespace
}  // namespace app
