/*
 * Drives tweens through a real engine in small fixed frames and checks the values, callbacks and
 * live count they leave behind. The fixture tests add tweens to the engine's runner, usually let
 * `Run` push time forward through `engine.Frame`, then read the objects the tweens wrote to.
 * Tweens advance during frames, while a kill with completion applies the end values at once. The
 * ease curves are checked on their own, without an engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_runner.h"

namespace engine {
namespace {

// Members are initialised in declaration order, so the engine must stay first: the scene and the
// runner are references obtained from it, and the dialog is created in that scene.
struct TweenTest : ::testing::Test {
    Engine engine{EngineOptions{}};
    Scene& scene = engine.LoadScene([](Scene&) {});
    TweenRunner& tweens = engine.Tweens();
    SceneObject& dialog = scene.CreateObject("dialog");

    // Frames of `step` seconds until `seconds` have passed.
    void Run(double seconds, double step = 0.01) {
        // The last frame is cut to what remains, and the 1e-9 bound keeps the rounding left by
        // repeated subtraction from adding one more tiny frame. Run(0.5, 0.25) makes exactly two
        // frames; a zero or negative span makes none.
        for (; seconds > 1e-9; seconds -= step) engine.Frame(std::min(step, seconds), 0);
    }
    float ScaleX() const { return dialog.LocalScale().x; }
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneAndHasItsShape) {
    for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutCubic, Ease::InBack,
                      Ease::OutBack, Ease::InOutSine}) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_FLOAT_EQ(Evaluate(ease, 0), 0);
        EXPECT_FLOAT_EQ(Evaluate(ease, 1), 1);
        // Input outside 0 to 1 is clamped to the nearer end.
        EXPECT_FLOAT_EQ(Evaluate(ease, -1), 0);
        EXPECT_FLOAT_EQ(Evaluate(ease, 2), 1);
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
    // The output is not clamped: the Back eases pass beyond the ends on their way.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
}

TEST_F(TweenTest, ADialogPopsInFromNothingPastFullSizeAndSettles) {
    dialog.SetLocalScale({0, 0, 1});
    int completions = 0;
    tweens.Sequence()
        .Append(tweens.Scale(dialog, {1.2f, 1.2f, 1}, 0.3f))
        .Append(tweens.Scale(dialog, {1, 1, 1}, 0.25f))
        .OnComplete([&] { ++completions; });
    // Times are absolute. The second step must start from the 1.2 that the first one reached:
    // halfway through it, at 0.3 + 0.125 = 0.425, the scale is 1.1. Had it taken its start when it
    // was built, at scale 0, it would read 0.5 there. The last sample lies past the end at 0.55
    // and shows that the value holds and the completion does not repeat.
    const struct {
        double at;
        float scale;
    } samples[] = {{0.15, 0.6f}, {0.3, 1.2f}, {0.425, 1.1f}, {0.55, 1.0f}, {1.0, 1.0f}};
    double now = 0;
    for (const auto& s : samples) {
        Run(s.at - now);
        now = s.at;
        EXPECT_NEAR(ScaleX(), s.scale, 1e-3f) << "at " << s.at;
        EXPECT_FLOAT_EQ(dialog.LocalScale().z, 1);
    }
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenTest, ADelayedTweenStartsFromWhereItsTargetIsWhenTheDelayEnds) {
    tweens.Move(dialog, {10, 0, 0}, 1).SetDelay(0.5f);
    Run(0.3);
    EXPECT_EQ(dialog.LocalPosition(), (core::Vec3{0, 0, 0}));
    // Moved during the delay, 0.2 s before the tween begins. Halfway through the move x is 4 + (10
    // - 4) * 0.5 = 7; a start taken at creation would give 5.
    dialog.SetLocalPosition({4, 0, 0});
    Run(0.7);  // 0.5 s into the move, from 4
    EXPECT_NEAR(dialog.LocalPosition().x, 7, 1e-3f);
}

TEST_F(TweenTest, EasingShapesTheValue) {
    tweens.Scale(dialog, {2, 2, 2}, 1).SetEase(Ease::OutQuad);
    Run(0.5);
    // OutQuad gives 0.75 at half time, so the scale is 1 + (2 - 1) * 0.75.
    EXPECT_NEAR(ScaleX(), 1.75f, 1e-3f);
}

TEST_F(TweenTest, KillStopsWithOrWithoutCompleting) {
    int completions = 0;
    Tween plain = tweens.Scale(dialog, {3, 3, 3}, 1).OnComplete([&] { ++completions; });
    Run(0.5);
    // Without completion the value stays where it was, halfway from 1 to 3, and the further second
    // of frames does not change it.
    plain.Kill();
    Run(1);
    EXPECT_NEAR(ScaleX(), 2, 1e-3f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(plain.IsActive());

    Tween finished = tweens.Sequence()
                         .Append(tweens.Scale(dialog, {5, 5, 5}, 1))
                         .AppendCallback([&] { completions += 10; })
                         .OnComplete([&] { ++completions; });
    Run(0.1);
    // Completing jumps the scale to 5 and still runs the callback step (+10) and the sequence's
    // own completion (+1), hence 11. Killing the same handle again adds nothing.
    finished.Kill(true);
    EXPECT_FLOAT_EQ(ScaleX(), 5);
    EXPECT_EQ(completions, 11);
    finished.Kill(true);
    Run(1);
    EXPECT_EQ(completions, 11);
}

TEST_F(TweenTest, ATweenWhoseTargetWasDestroyedEndsSilently) {
    int completions = 0;
    SceneObject& other = scene.CreateObject("other");
    tweens.Scale(dialog, {2, 2, 2}, 1).OnComplete([&] { ++completions; });
    // At 0.1 s this sequence is still moving `other` and has not reached its step on `dialog`.
    // Both targets then go, so neither the running step nor the coming one may touch an object or
    // report completion.
    tweens.Sequence()
        .Append(tweens.Move(other, {1, 0, 0}, 0.2f))
        .Append(tweens.Scale(dialog, {2, 2, 2}, 1))
        .OnComplete([&] { ++completions; });
    auto& fader = other.AddComponent<ShapeRenderer>();
    tweens.Fade(fader, 0, 1).OnComplete([&] { ++completions; });
    Run(0.1);
    scene.Destroy(dialog);
    scene.Destroy(other);
    Run(2);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenTest, JoinedTweensRunTogetherAndIntervalsWait) {
    std::vector<std::string> order;
    auto& fader = dialog.AddComponent<ShapeRenderer>();
    // Timeline: scale 0 to 0.4 with the fade 0 to 0.2 beside it, pause to 0.7, callback, move to
    // 0.8. What follows a join waits for the longer of the two.
    tweens.Sequence()
        .Append(tweens.Scale(dialog, {2, 2, 2}, 0.4f))
        .Join(tweens.Fade(fader, 0, 0.2f).OnComplete([&] { order.push_back("faded"); }))
        .AppendInterval(0.3f)
        .AppendCallback([&] { order.push_back("after the pause"); })
        .Append(tweens.Move(dialog, {1, 0, 0}, 0.1f).OnComplete([&] { order.push_back("moved"); }));
    Run(0.2);
    EXPECT_NEAR(fader.color.a, 0, 1e-3f);
    EXPECT_NEAR(ScaleX(), 1.5f, 1e-3f);
    EXPECT_EQ(order, (std::vector<std::string>{"faded"}));
    Run(0.45);  // 0.65: the pause is over at 0.7
    EXPECT_EQ(order.size(), 1u);
    Run(0.2);
    EXPECT_EQ(order, (std::vector<std::string>{"faded", "after the pause", "moved"}));
    EXPECT_FLOAT_EQ(dialog.LocalPosition().x, 1);
}

TEST_F(TweenTest, MovesInLocalOrWorldSpace) {
    SceneObject& parent = scene.CreateObject("parent");
    parent.SetLocalPosition({10, 0, 0});
    SceneObject& local = scene.CreateObject("local", &parent);
    SceneObject& world = scene.CreateObject("world", &parent);
    tweens.Move(local, {1, 2, 0}, 0.1f);
    // The target is taken as a world position, so under a parent at x = 10 the local x ends at -9.
    tweens.Move(world, {1, 2, 0}, 0.1f, MoveSpace::World);
    Run(0.2);
    EXPECT_EQ(local.WorldPosition(), (core::Vec3{11, 2, 0}));
    EXPECT_EQ(world.WorldPosition(), (core::Vec3{1, 2, 0}));
}

TEST_F(TweenTest, APunchSwingsAroundTheScaleAndReturnsExactly) {
    dialog.SetLocalScale({1, 1, 1});
    tweens.PunchScale(dialog, {0.3f, 0.3f, 0}, 0.5f);
    float highest = 1, lowest = 1;
    // Sixty frames cover 0.6 s, past the 0.5 s punch. The extremes are sampled after each frame,
    // and the final comparison is exact, so no rounding may remain in the scale.
    for (int i = 0; i < 60; ++i) {
        Run(0.01);
        highest = std::max(highest, ScaleX());
        lowest = std::min(lowest, ScaleX());
    }
    EXPECT_GT(highest, 1.15f);
    EXPECT_LE(highest, 1.3f);
    EXPECT_LT(lowest, 0.95f);
    EXPECT_EQ(dialog.LocalScale(), (core::Vec3{1, 1, 1}));
}

TEST_F(TweenTest, ScaledTweensStopWithGameTimeAndUnscaledOnesGoOn) {
    SceneObject& menu = scene.CreateObject("menu");
    tweens.Scale(dialog, {2, 2, 2}, 1);
    tweens.Scale(menu, {2, 2, 2}, 1).SetUnscaled();
    // A time scale of 0 leaves the frames running but gives game time no progress, so only the
    // unscaled tween gets its half second.
    engine.GetClock().SetTimeScale(0);
    Run(0.5);
    EXPECT_FLOAT_EQ(ScaleX(), 1);
    EXPECT_NEAR(menu.LocalScale().x, 1.5f, 1e-3f);
}

TEST_F(TweenTest, KillTweensOfReachesIntoSequencesAndLeavesOthers) {
    SceneObject& other = scene.CreateObject("other");
    int completions = 0;
    tweens.Sequence().AppendInterval(0.1f).Append(tweens.Scale(dialog, {2, 2, 2}, 1)).OnComplete([&] {
        ++completions;
    });
    tweens.Move(dialog, {1, 0, 0}, 1);
    tweens.Scale(other, {3, 3, 3}, 1);
    // The sequence counts as one although its step on `dialog` is still behind an interval; the
    // move is the second. No frame has run, so completing must also work on tweens that have not
    // begun.
    EXPECT_EQ(tweens.KillTweensOf(dialog, true), 2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(dialog.LocalPosition().x, 1);
    EXPECT_EQ(tweens.Count(), 1u);
}

TEST_F(TweenTest, ACompletionMayStartTheNextTween) {
    // The callback adds a tween while the runner is finishing another, so the runner must accept
    // additions during its own update.
    tweens.Scale(dialog, {2, 2, 2}, 0.1f).OnComplete([&] { tweens.Scale(dialog, {1, 1, 1}, 0.1f); });
    Run(0.3);
    EXPECT_FLOAT_EQ(ScaleX(), 1);
}

TEST_F(TweenTest, AValueTweenStopsWhenItsOwnerEnds) {
    core::Lifetime owner;
    std::vector<float> seen;
    tweens.Value(
        0, 10, 1, [&](float v) { seen.push_back(v); }, owner.Token());
    // Quarter-second steps are exact in binary, which allows the exact comparison below. The
    // setter is not called with the starting 0, nor after the owner ends.
    Run(0.5, 0.25);
    owner.End();
    Run(1);
    EXPECT_EQ(seen, (std::vector<float>{2.5f, 5}));
}

}  // namespace
}  // namespace engine
