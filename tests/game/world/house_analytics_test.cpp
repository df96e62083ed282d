/*
 * Compares the analytics lines that the house writes when energy is earned and when animals are
 * added. The test world records the events in order, and Lines() renders them as text, so both the
 * wording and the sequence are checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture/test_world.h"

namespace game {
namespace {

using testing::ContentBuilder;
using testing::TestWorld;

// Three rarities with a room each are needed because a new animal takes the camera to the room of
// its own rarity.
struct HouseAnalyticsTest : ::testing::Test {
    TestWorld world{ContentBuilder()
                        .Formula("f.bunny", FormulaRarity::Common, true)
                        .Formula("f.fox", FormulaRarity::Rare)
                        .Formula("f.unicorn", FormulaRarity::Legendary)
                        .Room(FormulaRarity::Common)
                        .Room(FormulaRarity::Rare)
                        .Room(FormulaRarity::Legendary)
                        .Build()};
    void SetUp() override { world.Start(); }
    House& house() { return world.GetHouse(); }
};

TEST_F(HouseAnalyticsTest, EarnedEnergyIsLoggedAsThePartTheCapKept) {
    struct Case {
        std::int32_t start;
        int gain;
        int logged;
    } cases[] = {{20, 1, 1},
                 {190, 50, 10},
                 {200, 5, 0},
                 {199, 1, 1},
                 // A balance above the cap (an edited save) loses energy on a gain: nothing was kept.
                 {500, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.gain));
        // Events pile up in the world, so they are cleared before each row. The balance is set
        // directly, which bypasses the logging.
        world.analytics.events.clear();
        house().wallet.Energy = c.start;
        house().AddCurrency(CurrencyType::Energy, c.gain, CurrencySources::animal_taking_care);
        // The logged amount is what the balance gained: 190 + 50 stops at 200, so 10. A gain that
        // is lost entirely still writes a line, with amount=0.
        EXPECT_EQ(world.analytics.Lines(), std::vector<std::string>{"energy_earned source=animal_taking_care amount=" +
                                                                    std::to_string(c.logged)});
    }
}

TEST_F(HouseAnalyticsTest, ANewAnimalLogsTheAreaItTakesTheCameraToExceptTheDaycare) {
    auto formula = [&](const char* id) { return world.content.catalogue.GetFormulaByUniqueId(id); };
    house().AddAnimal(formula("f.bunny"), true);
    EXPECT_TRUE(world.analytics.events.empty());
    house().AddAnimal(formula("f.unicorn"), true);
    house().AddAnimal(formula("f.fox"), true);
    house().AddAnimal(formula("f.fox"), false);  // restored from a save: no move, no event
    // The second animal ever opens the rating prompt.
    EXPECT_EQ(world.analytics.Lines(), (std::vector<std::string>{"current_area_changed name=disco", "rateus_popup",
                                                                 "current_area_changed name=home"}));
}

}  // namespace
}  // namespace game
