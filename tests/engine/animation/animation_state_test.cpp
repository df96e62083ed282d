/*
 * Checks the animation tracks by stepping their time by hand and looking at the current entry, the
 * queue, the reported events and the posed bone. The rig has one bone that turns from 0 to 90
 * degrees over each animation, so a rotation reveals both the entry that posed it and its time.
 * Update moves time and switches entries, while Apply writes the pose to a skeleton; a test that
 * reads a rotation therefore calls them in that order. Frame lengths vary widely, because a switch
 * must fall at the same track time whatever the steps are.
 */
#include "engine/animation/animation_state.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/log.h"
#include "engine/animation/skeleton.h"

namespace engine {
namespace {

// One bone whose rotation goes 0 → 90 over each animation, so a pose shows which entry and when.
SharedSkeletonData Rig(std::vector<std::pair<std::string, float>> animations) {
    auto data = std::make_shared<SkeletonData>();
    data->bones.push_back({"root", -1, {}});
    for (auto& [name, duration] : animations) {
        AnimationData animation{name, duration, {}, {}, {}, {}};
        // Two keys, 0 at the start and 90 at the end, so the rotation at time t is 90 * t /
        // duration.
        animation.bones.push_back({0, BoneProperty::Rotate, {{0, {0, 0}}, {duration, {90, 0}}}});
        data->animations.push_back(std::move(animation));
    }
    return data;
}

struct AnimationStateTest : ::testing::Test {
    SharedSkeletonData data =
        Rig({{"EGG CRACK1", 1.0f}, {"EGG CRACK1 JUMP", 0.5f}, {"HATCH  WALKING", 0.8f}, {"blink", 0.1f}});
    AnimationState state{data};

    void Advance(float seconds, float step = 0.05f) {
        // Splits the time into steps with a shorter last one: 0.12 s becomes 0.05, 0.05 and 0.02.
        // The 1e-6 limit keeps a rounding remainder from causing one more tiny update.
        for (; seconds > 1e-6f; seconds -= step) state.Update(std::min(step, seconds));
    }
};

TEST_F(AnimationStateTest, PlayReplacesTheCurrentEntryAndClearsTheQueue) {
    state.SetAnimation(0, "EGG CRACK1", false);
    state.AddAnimation(0, "EGG CRACK1 JUMP", true);
    EXPECT_EQ(state.QueuedCount(), 1u);
    // Moves off zero, so that the later check for time 0 proves the new entry starts afresh.
    state.Update(0.4f);
    state.SetAnimation(0, "HATCH  WALKING", true);
    EXPECT_EQ(state.CurrentName(), "HATCH  WALKING");
    EXPECT_EQ(state.QueuedCount(), 0u);
    EXPECT_FLOAT_EQ(state.CurrentTime(), 0);
    // Long enough for a queued entry that had survived to take over from the 0.8 s loop.
    Advance(5);
    EXPECT_TRUE(state.IsPlaying("HATCH  WALKING"));
}

TEST_F(AnimationStateTest, AFinishedEntryHoldsItsLastPoseUntilReplaced) {
    Skeleton skeleton(data);
    state.SetAnimation(0, "EGG CRACK1", false);
    // Two seconds past the end of a one-shot: it stays current, is complete, and keeps posing its
    // last key of 90.
    Advance(3);
    EXPECT_TRUE(state.IsPlaying("EGG CRACK1"));
    EXPECT_TRUE(state.CurrentComplete());
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.Bones()[0].rotation, 90);
}

// When a queued entry takes over, for frames of any length: the leftover of a frame carries over.
TEST_F(AnimationStateTest, QueuedEntriesStartAtTheirRuleWhateverTheFrameRate) {
    // One first entry, how long it plays before the next is queued, and when that next one must
    // begin. After a one-shot this is its end plus the delay, or the moment of queueing plus the
    // delay if it had already ended. After a loop it is the end of the running cycle plus the
    // delay: 1.2 s into a 0.5 s loop lies in the cycle from 1.0 to 1.5, so the start is 1.5, or
    // 1.75 with a delay of 0.25.
    struct Case {
        const char* what;
        const char* first;
        bool firstLoops;
        float playedBeforeQueueing;
        float delay;
        float startsAt;  // track time of the first entry at which the queued one begins
    };
    const Case cases[] = {
        {"after a one-shot", "EGG CRACK1", false, 0.2f, 0, 1.0f},
        {"after a one-shot plus its delay", "EGG CRACK1", false, 0.2f, 0.5f, 1.5f},
        {"queued after the one-shot already ended", "EGG CRACK1", false, 1.4f, 0.25f, 1.4f + 0.25f},
        {"at the end of the loop's current cycle", "EGG CRACK1 JUMP", true, 1.2f, 0, 1.5f},
        {"a delay after the loop's cycle end", "EGG CRACK1 JUMP", true, 1.2f, 0.25f, 1.75f},
        {"a loop never cut at its start", "EGG CRACK1 JUMP", true, 0, 0, 0.5f},
    };
    for (const Case& c : cases)
        // Steps that never land on a boundary exactly, where float rounding would decide the side.
        for (float step : {0.0123f, 0.017f, 0.093f, 0.7f}) {
            SCOPED_TRACE(std::string(c.what) + ", step " + std::to_string(step));
            AnimationState s(data);
            s.SetAnimation(0, c.first, c.firstLoops);
            s.Update(c.playedBeforeQueueing);
            s.AddAnimation(0, "HATCH  WALKING", true, c.delay);
            // Follows the track time of the first entry alongside the state, to know which update
            // must cross the start.
            double t = c.playedBeforeQueueing;
            // Stops when the next step would cross the start. With step 0.7 and a start at 1.0,
            // time goes from 0.2 to 0.9, where the first entry must still be current. The
            // following update reaches 1.6, so the new entry stands at 0.6.
            while (t + step < c.startsAt - 1e-4f) {
                s.Update(step);
                t += step;
            }
            EXPECT_EQ(s.CurrentName(), c.first);
            s.Update(step);
            t += step;
            EXPECT_EQ(s.CurrentName(), "HATCH  WALKING");
            EXPECT_NEAR(s.CurrentTime(), t - c.startsAt, 1e-4);
        }
}

TEST_F(AnimationStateTest, AChainOfShortEntriesRunsThroughInOneLongFrame) {
    std::vector<std::string> began;
    // Added before the first SetAnimation, so that the first entry's start is recorded too.
    state.started.Add([&](int, const std::string& name) { began.push_back(name); });
    state.SetAnimation(0, "blink", false);
    state.AddAnimation(0, "blink", false, 0.1f);
    state.AddAnimation(0, "EGG CRACK1", false);
    state.AddAnimation(0, "EGG CRACK1 JUMP", true);
    state.Update(0.35f);  // blink 0.1, delay 0.1, blink 0.1, then 0.05 into the crack
    EXPECT_EQ(state.CurrentName(), "EGG CRACK1");
    EXPECT_NEAR(state.CurrentTime(), 0.05f, 1e-5f);
    // The fourth entry is still queued, so it must not have been reported as started.
    EXPECT_EQ(began, (std::vector<std::string>{"blink", "blink", "EGG CRACK1"}));
}

TEST_F(AnimationStateTest, QueuedOnAnEmptyTrackStartsAfterItsDelay) {
    // With nothing playing, the delay counts from the moment of queueing: not yet at 0.4 s, but
    // playing at 0.6 s.
    state.AddAnimation(1, "blink", false, 0.5f);
    state.Update(0.4f);
    EXPECT_EQ(state.CurrentName(1), "");
    state.Update(0.2f);
    EXPECT_EQ(state.CurrentName(1), "blink");
    EXPECT_EQ(state.CurrentName(0), "");
}

TEST_F(AnimationStateTest, CompletionIsReportedOnceForAOneShotAndEveryCycleForALoop) {
    std::vector<std::pair<int, std::string>> done;
    state.completed.Add([&](int track, const std::string& name) { done.emplace_back(track, name); });
    state.SetAnimation(0, "EGG CRACK1", false);
    state.SetAnimation(2, "EGG CRACK1 JUMP", true);
    Advance(1.6f);
    // The 0.5 s loop completes at 0.5, 1.0 and 1.5, the one-shot at 1.0. Where both complete at
    // 1.0, track 0 is reported before track 2.
    EXPECT_EQ(done, (std::vector<std::pair<int, std::string>>{
                        {2, "EGG CRACK1 JUMP"}, {0, "EGG CRACK1"}, {2, "EGG CRACK1 JUMP"}, {2, "EGG CRACK1 JUMP"}}));
}

TEST_F(AnimationStateTest, AHandlerMayPlayTheNextAnimationWhenOneCompletes) {
    // Runs while Update is still at work and replaces the very entry that has just completed. The
    // name check keeps the new loop's own completions from starting it again.
    state.completed.Add([&](int track, const std::string& name) {
        if (name == "EGG CRACK1") state.SetAnimation(track, "HATCH  WALKING", true);
    });
    state.SetAnimation(0, "EGG CRACK1", false);
    Advance(1.1f);
    EXPECT_EQ(state.CurrentName(), "HATCH  WALKING");
}

TEST_F(AnimationStateTest, UnknownNamesChangeNothingAndAreWarnedAboutOnce) {
    core::CapturingLogSink log;
    state.SetAnimation(0, "EGG CRACK1", false);
    EXPECT_FALSE(state.SetAnimation(0, "EGG CRACK9", true));
    EXPECT_FALSE(state.AddAnimation(0, "EGG CRACK9", true, 1));
    EXPECT_FALSE(state.SetAnimation(0, "Hatch Eat", true));
    EXPECT_EQ(state.CurrentName(), "EGG CRACK1");
    EXPECT_EQ(state.QueuedCount(), 0u);
    // Two calls used this name, yet one warning is expected; the other unknown name gets its own.
    EXPECT_EQ(log.Count(core::LogLevel::Warning, "unknown animation \"EGG CRACK9\" ignored"), 1);
    EXPECT_TRUE(log.Contains("\"Hatch Eat\""));
    EXPECT_FLOAT_EQ(state.Duration("EGG CRACK9"), 0);
    EXPECT_FALSE(state.HasAnimation("EGG CRACK9"));
    EXPECT_FLOAT_EQ(state.Duration("HATCH  WALKING"), 0.8f);
    EXPECT_TRUE(state.HasAnimation("HATCH  WALKING"));
    // The name has two spaces, and lookup is exact: with a single space it is a different name.
    EXPECT_FALSE(state.HasAnimation("HATCH WALKING"));
}

TEST_F(AnimationStateTest, HigherTracksPoseOverLowerOnesAndTimeScaleSpeedsEveryTrack) {
    Skeleton skeleton(data);
    state.timeScale = 2;
    state.SetAnimation(0, "EGG CRACK1", true);
    state.Update(0.25f);
    state.Apply(skeleton);
    // At time scale 2, 0.25 s plays 0.5 s of the 1 s animation: 45 degrees.
    EXPECT_FLOAT_EQ(skeleton.Bones()[0].rotation, 45);
    state.SetAnimation(1, "HATCH  WALKING", false);
    state.Update(0.1f);
    state.Apply(skeleton);
    // Another 0.1 s counts as 0.2, so track 1 gives 22.5. Track 0 has reached 0.7 and would give
    // 63, but the higher track wins.
    EXPECT_FLOAT_EQ(skeleton.Bones()[0].rotation, 90.0f * 0.2f / 0.8f);
    state.ClearTrack(1);
    state.Apply(skeleton);
    // Track 0 kept moving while it was covered, so clearing track 1 shows 63 and not the earlier
    // 45.
    EXPECT_FLOAT_EQ(skeleton.Bones()[0].rotation, 90.0f * 0.7f);
}

}  // namespace
}  // namespace engine
