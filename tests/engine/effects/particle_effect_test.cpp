/*
 * Runs particle effects in a real engine and checks their counts, motion and lifetime. Spawn reads
 * a JSON definition and builds the component on a new object, and Run steps the engine through a
 * span of time. The tests then look at the effect itself, at the draw list or at a handle that
 * tells whether the object still exists. Fixed seeds and fixed steps make the results repeatable.
 */
#include "engine/effects/particle_effect.h"

#include <gtest/gtest.h>

#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "platform/json/json.h"

namespace engine {
namespace {

struct ParticleEffectTest : ::testing::Test {
    Engine engine{EngineOptions{}};
    Scene& scene = engine.LoadScene([](Scene&) {});

    ParticleEffect& Spawn(const char* json, core::Vec3 at = {}) {
        auto def = engine.Components().Read(platform::json::Parse(json).value());
        EXPECT_TRUE(def) << def.error().detail;
        SceneObject& o = scene.CreateObject("effect");
        o.SetLocalPosition(at);
        // The cast is valid only for a definition of type "ParticleEffect", so each json passed in
        // has to name that type.
        return static_cast<ParticleEffect&>(*engine.Components().Build(o, *def).value());
    }
    void Run(double seconds, double step = 0.02) {
        // The last frame is shortened to what is left, and 1e-9 absorbs the rounding of the
        // repeated subtraction so that no tiny extra frame runs. 0.5 seconds at the default step
        // make 25 frames.
        for (; seconds > 1e-9; seconds -= step) engine.Frame(std::min(step, seconds), 0);
    }
};

TEST_F(ParticleEffectTest, TheSameSeedGivesTheSameParticles) {
    const char* json = R"({"type": "ParticleEffect", "image": "fx/star", "seed": 7, "rate": 30, "burst": 5,
                          "speed": [1, 3], "spread": 45, "lifetime": [0.5, 1]})";
    ParticleEffect& a = Spawn(json);
    ParticleEffect& b = Spawn(json);
    Run(0.5);
    const auto& items = engine.BuildDrawList().Items();
    ASSERT_EQ(items.size(), 2 * a.ParticleCount());
    ASSERT_GT(a.ParticleCount(), 5u);
    EXPECT_EQ(a.ParticleCount(), b.ParticleCount());
    // The particles of a fill the first half of the list and those of b the second, so items i and
    // n + i are the same particle of the two effects. Both stand at the origin, so the positions
    // must be equal.
    const std::size_t n = a.ParticleCount();
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_EQ(items[i].position, items[n + i].position);
        EXPECT_EQ(items[i].image.Name(), "fx/star");
    }
}

TEST_F(ParticleEffectTest, ABurstFliesUnderGravityFadesShrinksAndDies) {
    ParticleEffect& burst = Spawn(R"({"type": "ParticleEffect", "image": "fx/coin", "seed": 3, "rate": 0, "burst": 4,
        "speed": [2, 2], "direction": 90, "spread": 0, "gravity": [0, -4], "lifetime": [1, 1],
        "size": [0.4, 0.2], "alpha": [1, 0], "color": [1, 0.5, 0, 0.8]})",
                                  {1, 1, 0});
    EXPECT_EQ(burst.ParticleCount(), 4u);
    // Small steps keep the stepwise motion close to the formula below, which gives 1 + 1 - 0.5 =
    // 1.5.
    Run(0.5, 0.001);
    const DrawItem& item = engine.BuildDrawList().Items().front();
    EXPECT_NEAR(item.position.x, 1, 1e-4f);
    EXPECT_NEAR(item.position.y, 1 + 2 * 0.5f - 0.5f * 4 * 0.25f, 5e-3f);
    // Half its life is over, so the size is midway between 0.4 and 0.2, and the faded alpha of 0.5
    // multiplies the colour's 0.8.
    EXPECT_NEAR(item.size.x, 0.3f, 1e-3f);
    EXPECT_NEAR(item.color.a, 0.8f * 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(item.color.g, 0.5f);
    Run(0.6);
    EXPECT_EQ(burst.ParticleCount(), 0u);
}

TEST_F(ParticleEffectTest, EmissionFollowsTheRateAndEndsAfterItsDuration) {
    ParticleEffect& fountain = Spawn(
        R"({"type": "ParticleEffect", "seed": 1, "rate": 50, "looping": false, "duration": 0.5, "lifetime": [10, 10]})");
    Run(0.3);
    // 50 per second for 0.3 seconds make 15. With a lifetime of 10 seconds none dies during the
    // test, so the count ends at 50 * 0.5 = 25.
    EXPECT_NEAR(static_cast<double>(fountain.ParticleCount()), 15, 1);
    Run(1);
    EXPECT_EQ(fountain.ParticleCount(), 25u);
    EXPECT_FALSE(fountain.IsPlaying());
    // Playing means still emitting, alive means that particles are left, so a finished effect can
    // be alive.
    EXPECT_TRUE(fountain.IsAlive());
}

TEST_F(ParticleEffectTest, AHiddenEffectKeepsGoingAndDrawsNothing) {
    ParticleEffect& shower = Spawn(R"({"type": "ParticleEffect", "seed": 1, "rate": 20, "lifetime": [5, 5]})");
    shower.visible = false;
    Run(0.5);
    EXPECT_TRUE(engine.BuildDrawList().Empty());
    shower.visible = true;
    // The particles emitted while hidden show at once, without a frame in between.
    EXPECT_EQ(engine.BuildDrawList().Items().size(), shower.ParticleCount());
    EXPECT_GT(shower.ParticleCount(), 0u);
}

TEST_F(ParticleEffectTest, AStoppedEffectDestroysItselfOnceEmptyOnlyWhenAskedTo) {
    ParticleEffect& kept = Spawn(R"({"type": "ParticleEffect", "seed": 1, "rate": 20, "lifetime": [0.3, 0.3]})");
    ParticleEffect& gone =
        Spawn(R"({"type": "ParticleEffect", "seed": 1, "rate": 20, "lifetime": [0.3, 0.3], "destroyWhenDone": true})");
    // A handle turns false when its object is destroyed, whereas the reference gone must not be
    // used after that.
    ObjectRef keptRef = kept.Object().Handle(), goneRef = gone.Object().Handle();
    Run(1);
    EXPECT_TRUE(goneRef) << "still emitting";
    kept.Stop();
    gone.Stop();
    // Particles emitted just before Stop live for another 0.3 seconds, so 0.1 is too early and the
    // further 0.5 is enough.
    Run(0.1);
    EXPECT_TRUE(goneRef) << "particles still alive";
    Run(0.5);
    EXPECT_FALSE(goneRef);
    ASSERT_TRUE(keptRef);
    EXPECT_FALSE(kept.IsAlive());
    kept.Play();
    Run(0.2);
    EXPECT_GT(kept.ParticleCount(), 0u);
    // With true, Stop also removes the living particles at once.
    kept.Stop(true);
    EXPECT_EQ(kept.ParticleCount(), 0u);
}

TEST_F(ParticleEffectTest, AnEffectThatWaitsToBePlayedIsNotDestroyedBeforeIt) {
    ParticleEffect& waiting = Spawn(R"({"type": "ParticleEffect", "playOnAwake": false, "destroyWhenDone": true})");
    // The effect is empty from the start, so emptiness alone must not trigger destroyWhenDone.
    ObjectRef ref = waiting.Object().Handle();
    Run(0.5);
    EXPECT_TRUE(ref);
    EXPECT_EQ(waiting.ParticleCount(), 0u);
}

}  // namespace
}  // namespace engine
