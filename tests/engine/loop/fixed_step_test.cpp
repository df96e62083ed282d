/*
 * Feeds an engine frames of known length and counts fixed steps through a behaviour that bumps the
 * test's own counter. A frame runs the whole steps its scaled time holds, up to a cap, and the
 * time beyond the cap is dropped.
 */
#include <gtest/gtest.h>

#include "engine/loop/engine.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

class StepCounter : public Behaviour {
public:
    explicit StepCounter(int& steps) : _steps(steps) {}
    void FixedUpdate() override { ++_steps; }

private:
    int& _steps;
};

TEST(FixedStepTest, ALongFrameRunsAtMostTheCapAndDropsTheRest) {
    struct Case {
        const char* name;
        double frameSeconds;
        float timeScale;
        int stepsInFrame;
    };
    // At 0.02 s a step, 0.05 s holds two steps with 0.01 s over. Ten seconds would hold 500 and
    // 1/60 s at scale ten (0.167 s) eight, so both stop at five.
    const Case cases[] = {
        {"an ordinary frame", 0.05, 1, 2},
        {"a ten-second frame", 10, 1, 5},
        {"time scale ten", 1.0 / 60, 10, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine{EngineOptions{}};  // 0.02 s steps, at most 5 a frame
        int steps = 0;
        engine.LoadScene([&](Scene& s) { s.CreateObject("counter").AddComponent<StepCounter>(steps); });
        engine.GetClock().SetTimeScale(c.timeScale);
        engine.Frame(c.frameSeconds, 0);
        EXPECT_EQ(steps, c.stepsInFrame);
        engine.GetClock().SetTimeScale(1);
        steps = 0;
        // The 0.01 s left over by the ordinary case plus this 0.01 s may just complete a step, so
        // one is allowed.
        engine.Frame(0.01, 0);
        EXPECT_LE(steps, 1) << "no backlog carried into the next frame";
    }
}

TEST(FixedStepTest, TheCapComesFromTheOptions) {
    EngineOptions options;
    options.maxFixedStepsPerFrame = 2;
    Engine engine{options};
    int steps = 0;
    engine.LoadScene([&](Scene& s) { s.CreateObject("counter").AddComponent<StepCounter>(steps); });
    engine.Frame(1, 0);
    EXPECT_EQ(steps, 2);
}

}  // namespace
}  // namespace engine
