/*
 * Builds animators from JSON on a creature with a skeleton animation, runs engine frames, and
 * checks which state each animator is in and what the skeleton plays. Flags and triggers set
 * between frames are acted on in the next frame, one transition at a time in these tests, so
 * expected states are checked frame by frame. The last test stays at the reading step and checks
 * that faulty definitions are refused with the place of the mistake.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/skeleton_animation.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "platform/json/json.h"
#include "skeleton_fixture.h"

namespace engine {
namespace {

// The walking creature: idle ⇄ walk on a flag, a one-shot hop on a trigger from anywhere, back to
// idle when the hop ends.
const char* kCreatureAnimator = R"({"type": "Animator", "initial": "idle",
    "states": [{"name": "idle", "animation": "idle"}, {"name": "walk", "animation": "walk"},
               {"name": "hop", "animation": "walk", "loop": false}],
    "transitions": [{"from": "idle", "to": "walk", "when": {"walking": true}},
                    {"from": "walk", "to": "idle", "when": {"walking": false}},
                    {"from": "*", "to": "hop", "trigger": "hop"},
                    {"from": "hop", "to": "idle", "atEnd": true}]})";

// The order of the members matters: the scene comes from the engine, the creature from the scene
// and the skeleton from the creature.
struct AnimatorTest : ::testing::Test {
    Engine engine{EngineOptions{}};
    Scene& scene = engine.LoadScene([](Scene&) {});
    SceneObject& creature = scene.CreateObject("creature");
    SkeletonAnimation& skeleton = creature.AddComponent<SkeletonAnimation>(testing::Creature());

    // Takes the JSON through reading and building, so the definition format is tested along with
    // the behaviour. The cast relies on the JSON having the type "Animator".
    Animator& Add(const char* json) {
        auto def = engine.Components().Read(platform::json::Parse(json).value());
        EXPECT_TRUE(def) << def.error().detail;
        return static_cast<Animator&>(*engine.Components().Build(creature, *def).value());
    }
    void Frame(double seconds = 1.0 / 60) { engine.Frame(seconds, 0); }
};

TEST_F(AnimatorTest, FlagsAndTriggersMoveBetweenStatesAndPlayTheirAnimations) {
    Animator& animator = Add(kCreatureAnimator);
    std::vector<std::string> entered;
    // Added before the first frame, because entering the initial state is reported as well and
    // "idle" heads the expected list.
    animator.stateChanged.Add([&](const std::string& state) { entered.push_back(state); });
    Frame();
    EXPECT_EQ(animator.CurrentState(), "idle");
    EXPECT_EQ(skeleton.State().CurrentName(), "idle");

    animator.SetBool("walking", true);
    Frame();
    EXPECT_EQ(animator.CurrentState(), "walk");
    EXPECT_EQ(skeleton.State().CurrentName(), "walk");
    EXPECT_TRUE(skeleton.State().CurrentLoops());

    animator.SetTrigger("hop");
    Frame();
    EXPECT_EQ(animator.CurrentState(), "hop");
    // Hop plays the same animation as walk, so the loop flag, not the name, tells them apart on
    // the skeleton.
    EXPECT_FALSE(skeleton.State().CurrentLoops());
    Frame();
    EXPECT_EQ(animator.CurrentState(), "hop") << "the trigger was used up";
    Frame(0.7);  // the hop (0.6 s) ends, and the skeleton updates before the animator
    EXPECT_EQ(animator.CurrentState(), "idle");
    // The end of the hop led to idle in the previous frame although the flag was still set; the
    // move on to walk takes a frame of its own.
    Frame();
    EXPECT_EQ(animator.CurrentState(), "walk") << "still walking";
    EXPECT_EQ(entered, (std::vector<std::string>{"idle", "walk", "hop", "idle", "walk"}));
}

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionUsesItAndCanBeReset) {
    // There is no "initial" here, and the first state listed, egg, is where it starts. The
    // trigger's transition leaves from cracked, so egg can't use it.
    Animator& animator = Add(R"({"type": "Animator",
        "states": [{"name": "egg"}, {"name": "cracked"}, {"name": "hatched"}],
        "transitions": [{"from": "cracked", "to": "hatched", "trigger": "tap"}, {"from": "egg", "to": "cracked", "when": {"ready": true}}]})");
    Frame();
    EXPECT_EQ(animator.CurrentState(), "egg");
    // No transition out of egg uses this trigger, so it must stay pending over the next frames
    // until cracked is reached.
    animator.SetTrigger("tap");
    Frame();
    EXPECT_EQ(animator.CurrentState(), "egg");
    animator.SetBool("ready", true);
    Frame();
    EXPECT_EQ(animator.CurrentState(), "cracked");
    Frame();
    EXPECT_EQ(animator.CurrentState(), "hatched");

    // Goes straight to the state; no transition leads from hatched back to cracked.
    EXPECT_TRUE(animator.Play("cracked"));
    animator.SetTrigger("tap");
    // Without the reset, the next frame would use the trigger and move on to hatched.
    animator.ResetTrigger("tap");
    Frame();
    EXPECT_EQ(animator.CurrentState(), "cracked");
    // An unknown name is refused and the current state stays.
    EXPECT_FALSE(animator.Play("flying"));
    EXPECT_EQ(animator.CurrentState(), "cracked");
    EXPECT_EQ(skeleton.State().CurrentName(), "") << "states without animations play nothing";
}

TEST_F(AnimatorTest, DefinitionsNamingUnknownStatesAreRefused) {
    // Each expected error starts with the path to the faulty value, such as $.transitions[0].to,
    // so an author can find it.
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"type": "Animator", "states": [{"name": "a"}], "transitions": [{"from": "a", "to": "b"}]})",
         R"($.transitions[0].to: unknown state "b")"},
        {R"({"type": "Animator", "states": [{"name": "a"}], "transitions": [{"from": "c", "to": "a"}]})",
         R"($.transitions[0].from: unknown state "c")"},
        {R"({"type": "Animator", "initial": "z", "states": [{"name": "a"}]})", R"($.initial: unknown state "z")"},
        {R"({"type": "Animator", "transitions": [{"when": {"walking": 1}}]})",
         "$.transitions[0].when.walking: expected true or false"},
        {R"({"type": "Animator", "states": [{"name": "a", "speed": 2}]})", "$.states[0].speed: unknown field"},
    };
    for (const auto& c : cases) {
        auto def = engine.Components().Read(platform::json::Parse(c.json).value());
        ASSERT_FALSE(def) << c.json;
        // Compares just the beginning, so the message may go on after the expected text.
        EXPECT_EQ(def.error().detail.substr(0, std::string(c.error).size()), c.error);
    }
}

}  // namespace
}  // namespace engine
