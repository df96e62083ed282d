/*
 * Pours features into a bottle frame by frame and checks the layers they form and the verdict
 * given when it is full. Pour returns an empty optional until then, so the Mix helper repeats it
 * until a result appears. The verdict compares the order of the layers with the recipe, while the
 * geometry test reads layer positions after pours of zero time.
 */
#include "game/lab/laboratory_bottle.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using F = FormulaFeature;
// At this step the default 60 frames in Mix pour a feature for one second.
constexpr float kFrame = 1.0f / 60;

// Pours each feature for `frames` frames in turn, then keeps pouring the last one until judged.
std::optional<LaboratoryBottle::Result> Mix(LaboratoryBottle& b, std::initializer_list<F> features,
                                            const std::vector<F>& recipe, int frames = 60) {
    std::optional<LaboratoryBottle::Result> result;
    F last = F::Agile;
    for (F f : features) {
        last = f;
        for (int i = 0; i < frames && !result; ++i) result = b.Pour(f, kFrame, recipe);
    }
    // The cap ends the loop if the bottle never fills; Mix then returns an empty optional, and the
    // caller's ASSERT_TRUE fails instead of the test hanging.
    for (int i = 0; i < 100000 && !result; ++i) result = b.Pour(last, kFrame, recipe);
    return result;
}

TEST(LaboratoryBottleTest, TheSameFeaturesInTheSameOrderSucceedAndAnythingElseFails) {
    const std::vector<F> recipe{F::Agile, F::Love};
    struct Case {
        std::initializer_list<F> poured;
        bool success;
    } cases[] = {
        {{F::Agile, F::Love}, true},
        {{F::Love, F::Agile}, false},
        {{F::Agile, F::Love, F::Agile}, false},
        {{F::Agile}, false},
    };
    for (const auto& c : cases) {
        LaboratoryBottle b;
        auto result = Mix(b, c.poured, recipe);
        ASSERT_TRUE(result);
        EXPECT_EQ(*result == LaboratoryBottle::Result::Success, c.success);
        // Mix holds the last feature until the verdict, yet the layers still equal the poured
        // list, because pouring the same feature on top extends its layer. An added third layer
        // fails even though the first two match the recipe.
        EXPECT_EQ(b.Fills(), std::vector<F>(c.poured));
    }
}

TEST(LaboratoryBottleTest, PausingAFeatureAndPouringItAgainKeepsOneLayerAndNothingIsJudgedBeforeFull) {
    LaboratoryBottle b;
    const std::vector<F> recipe{F::Agile, F::Love};
    for (int i = 0; i < 30; ++i) EXPECT_FALSE(b.Pour(F::Agile, kFrame, recipe));
    for (int i = 0; i < 30; ++i) EXPECT_FALSE(b.Pour(F::Agile, kFrame, recipe));
    // Ninety frames in total, 1.5 seconds of pouring, which leaves the bottle below its full
    // height.
    for (int i = 0; i < 30; ++i) EXPECT_FALSE(b.Pour(F::Love, kFrame, recipe));
    EXPECT_EQ(b.Fills(), (std::vector<F>{F::Agile, F::Love}));
    EXPECT_LT(b.CalculateTotalBottleFill(), LaboratoryBottle::maxFillHeight);
}

TEST(LaboratoryBottleTest, ANewLayerStartsHalfwayDownThePreviousOneWhichGrowsToOverlapIt) {
    LaboratoryBottle b;
    b.Pour(F::Agile, 0, {});
    // Read before the second pour, because that pour makes the first layer taller and moves its
    // top.
    const float firstTop = b.Layers()[0].Top();
    b.Pour(F::Charisma, 0, {});
    ASSERT_EQ(b.Layers().size(), 2u);
    const float u = LaboratoryBottle::worldUnitsPerFillScale;
    EXPECT_FLOAT_EQ(b.Layers()[1].bottom, firstTop - LaboratoryBottle::fluidMinHeight / 2 * u);
    EXPECT_FLOAT_EQ(b.Layers()[0].scaleY, LaboratoryBottle::fluidMinHeight + LaboratoryBottle::kLayerOverlapScale);
    // The fill is the top of the highest layer; adding up the layer heights would count the
    // overlap twice.
    EXPECT_FLOAT_EQ(b.CalculateTotalBottleFill(), b.Layers()[1].Top());
}

}  // namespace
}  // namespace game
