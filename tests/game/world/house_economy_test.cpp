/*
 * Runs a whole house in a test world and checks its money, the placing of animals, and hiding and
 * showing. Calls on the house change its wallet, nests and camera, while the world's recorders for
 * analytics, sounds, screens and ads keep what it sent out. Content is fixed when the world
 * starts, so a test that needs other rooms unloads the scene, edits the content and starts again.
 * Recorders collect from the start on, and some tests clear them before the step they check.
 */
#include <gtest/gtest.h>

#include <limits>

#include "fixture/test_world.h"
#include "game/world/developed_stage.h"
#include "game/world/game_camera.h"
#include "game/world/growing_animal.h"
#include "game/world/house_nest.h"

namespace game {
namespace {

using testing::ContentBuilder;
using testing::TestWorld;

// The numbers given to Room are its nests and its spawn positions. The placing test relies on the
// daycare's 2 and 5: the third animal finds no nest, and the sixth wraps round to the first
// position. The rare fox stands between the two default formulas, so the unlocked list has to skip
// it and keep the catalogue's order.
GameContent ThreeRooms() {
    return ContentBuilder()
        .Formula("f.bunny", FormulaRarity::Common, true)
        .Formula("f.fox", FormulaRarity::Rare)
        .Formula("f.chick", FormulaRarity::Common, true)
        .Formula("f.unicorn", FormulaRarity::Legendary)
        .Room(FormulaRarity::Common, 2, 5)
        .Room(FormulaRarity::Rare, 3, 5)
        .Room(FormulaRarity::Legendary, 3, 5)
        .Build();
}

struct HouseTest : ::testing::Test {
    TestWorld world{ThreeRooms()};
    void SetUp() override { world.Start(); }
    House& house() { return world.GetHouse(); }
    // Returns the catalogue's own entry. Tests compare these pointers by address, so the house
    // must refer to the same entries and not to copies.
    const GrowFormula* F(const char* id) { return world.content.catalogue.GetFormulaByUniqueId(id); }
};

TEST_F(HouseTest, ANewGameStartsInTheDaycareWithTheDefaultFormulasAndEveryFoodReady) {
    EXPECT_EQ(house().wallet.Energy, 20);
    EXPECT_EQ(house().wallet.Coins, 0);
    ASSERT_NE(world.GetGameCamera().CurrentRoomData, nullptr);
    EXPECT_EQ(world.GetGameCamera().CurrentRoomData->roomRarity, FormulaRarity::Common);
    ASSERT_EQ(house().UnlockedFormulas.size(), 2u);
    EXPECT_EQ(house().UnlockedFormulas[0], F("f.bunny"));
    EXPECT_EQ(house().UnlockedFormulas[1], F("f.chick"));
    // A food stores the time at which it is ready, so a time equal to now means ready at once. No
    // frame runs between the start and this check.
    for (core::Ticks t : house().Foods) EXPECT_EQ(t, world.engine.GetClock().UtcNow());
    EXPECT_TRUE(world.screens.shopAttentionMark);
    EXPECT_EQ(world.log.Count(core::LogLevel::Warning, "No free nests"), 0);
}

struct CurrencyCase {
    CurrencyType type;
    std::int32_t start;
    int add;  // earned when positive, spent when negative
    std::int32_t expected;
};

class CurrencyTest : public HouseTest, public ::testing::WithParamInterface<CurrencyCase> {};

TEST_P(CurrencyTest, EarningCapsEnergySpendingIsUncappedAndSumsSaturate) {
    const CurrencyCase& c = GetParam();
    (c.type == CurrencyType::Energy ? house().wallet.Energy : house().wallet.Coins) = c.start;
    // The sign of add picks the call. RemoveCurrency takes a positive amount, hence the negation;
    // the rows stay far from the one value that cannot be negated.
    if (c.add >= 0)
        house().AddCurrency(c.type, c.add, CurrencySources::daily_reward);
    else
        house().RemoveCurrency(c.type, -c.add, CurrencySinks::merge_animals);
    EXPECT_EQ(c.type == CurrencyType::Energy ? house().wallet.Energy : house().wallet.Coins, c.expected);
}

constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
// 190 + 15 stops at the energy cap of 200, while coins have no such cap and reach 1150. Spending
// may go below zero: 3 - 5 is -2. At the ends of the 32-bit range the sum stops instead of
// wrapping. The last row needs both rules: kMax + 1 would wrap to a negative number that slips
// under the cap, so it has to saturate first and then be cut to 200.
INSTANTIATE_TEST_SUITE_P(Table, CurrencyTest,
                         ::testing::Values(CurrencyCase{CurrencyType::Energy, 190, 15, 200},
                                           CurrencyCase{CurrencyType::Energy, 200, 1, 200},
                                           CurrencyCase{CurrencyType::Energy, 3, -5, -2},
                                           CurrencyCase{CurrencyType::Coins, 150, 1000, 1150},
                                           CurrencyCase{CurrencyType::Coins, 10, -500, -490},
                                           CurrencyCase{CurrencyType::Coins, kMax - 5, 100, kMax},
                                           CurrencyCase{CurrencyType::Coins, kMin + 5, -100, kMin},
                                           CurrencyCase{CurrencyType::Energy, kMax, 1, 200}));

TEST_F(HouseTest, CurrencyChangesAreLoggedAndShownWithTheirAnimation) {
    house().AddCurrency(CurrencyType::Coins, 50, CurrencySources::animal_levelup,
                        {CurrencyAnimationType::FlyTo, {1, 2, 0}, 3});
    house().RemoveCurrency(CurrencyType::Energy, 5, CurrencySinks::normal_formula);
    // The balance is 50 here, so it falls to -200, and the full 250 is logged. The sink's text
    // appears in the event as given.
    house().RemoveCurrency(CurrencyType::Coins, 250, "Toilet");
    EXPECT_EQ(world.analytics.Lines(), (std::vector<std::string>{"coins_earned source=animal_levelup amount=50",
                                                                 "energy_spent sink=normal_formula amount=5",
                                                                 "coins_spent sink=Toilet amount=250"}));
    // The gain with FlyTo makes the one sound; the two removals pass no animation and stay silent.
    EXPECT_EQ(world.sounds.calls, (std::vector<std::string>{"play CoinsStartFlyingIntoTheCounter"}));
    EXPECT_NE(std::find(world.screens.calls.begin(), world.screens.calls.end(), "FlyCurrencyIcons coins 3"),
              world.screens.calls.end());
    EXPECT_EQ(world.engine.CurrentScene()->Find("Canvas/UiParticles/coinsCollectParticleUI") != nullptr, true);
}

TEST_F(HouseTest, NewAnimalsFillTheNestsThenStandAtSpawnPositionsWithAWarning) {
    GrowingAnimal* a = house().AddAnimal(F("f.bunny"), true);
    GrowingAnimal* b = house().AddAnimal(F("f.chick"), true);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->HouseNest->UniqueId, "nest.daycare.1");
    EXPECT_EQ(b->HouseNest->UniqueId, "nest.daycare.2");
    // Only x and y are compared, so the depth an animal is drawn at is left open.
    EXPECT_EQ(a->Object().WorldPosition().XY(), house().GetNestById("nest.daycare.1")->Object().WorldPosition().XY());
    EXPECT_EQ(world.log.Count(core::LogLevel::Warning, "No free nests"), 0);

    GrowingAnimal* c = house().AddAnimal(F("f.bunny"), true);
    EXPECT_FALSE(c->HouseNest);
    EXPECT_EQ(world.log.Count(core::LogLevel::Warning, "No free nests"), 1);
    const RoomData* room = house().GetRoomData(FormulaRarity::Common);
    EXPECT_EQ(c->Object().WorldPosition().XY(), room->spawnPositions[2].XY()) << "spawn number = animals before it";

    // Five spawn positions: the sixth animal of the house (counting every room) reuses the first.
    house().AddAnimal(F("f.fox"), true);
    // The fox and the unicorn live in other rooms but still raise the count, so five animals
    // precede the next one and 5 wraps to position 0.
    house().AddAnimal(F("f.unicorn"), true);
    GrowingAnimal* sixth = house().AddAnimal(F("f.chick"), false);
    EXPECT_EQ(sixth->Object().WorldPosition().XY(), room->spawnPositions[0].XY());
    EXPECT_EQ(house().AnimalCount(), 6);
    EXPECT_EQ(house().GetAnimalByFormula(F("f.chick")), (std::vector<GrowingAnimal*>{b, sixth}));

    // A nest whose animal was destroyed elsewhere counts as free again.
    world.engine.CurrentScene()->Destroy(a->Object());
    // The house is not told of the destruction by any call here; the free nest and the lower count
    // must both follow from the object being gone.
    EXPECT_EQ(house().GetFreeNest(FormulaRarity::Common), house().GetNestById("nest.daycare.1"));
    EXPECT_EQ(house().AnimalCount(), 5);
}

TEST_F(HouseTest, ANewAnimalTakesTheCameraToItsRoomsNestsAndTheSecondOneAsksForAReview) {
    house().AddAnimal(F("f.fox"), true);
    EXPECT_EQ(world.GetGameCamera().CurrentRoomData->roomRarity, FormulaRarity::Rare);
    EXPECT_TRUE(world.GetGameCamera().IsMovingToTarget());
    EXPECT_EQ(world.analytics.Lines(), (std::vector<std::string>{"current_area_changed name=home"}));
    EXPECT_EQ(world.screens.reviewPromptsShown, 0);
    EXPECT_FALSE(world.screens.petBookArrowShown);
    EXPECT_TRUE(world.screens.houseScreenShown);

    house().AddAnimal(F("f.fox"), true);
    EXPECT_EQ(world.screens.reviewPromptsShown, 1) << "the review prompt opens with the second animal";
    EXPECT_TRUE(world.screens.AskedForReview());
    EXPECT_TRUE(world.screens.petBookArrowShown);
    house().AddAnimal(F("f.fox"), true);
    EXPECT_EQ(world.screens.reviewPromptsShown, 1) << "once per save";

    // 240 frames are four seconds at 60 a second, time enough for the glide to end.
    world.Frame(240);
    EXPECT_FALSE(world.GetGameCamera().IsMovingToTarget());
    const RoomData* rare = house().GetRoomData(FormulaRarity::Rare);
    EXPECT_FLOAT_EQ(world.Camera().Object().WorldPosition().x, rare->nestsCameraPos.x)
        << "the glide ends exactly on its target";
}

TEST_F(HouseTest, AnEmptySpawnListFallsBackToTheRoomCentre) {
    // SetUp has already started a house with the full content, so the scene is unloaded before the
    // room is changed and the world started again.
    world.engine.UnloadScene();
    world.content.rooms[0].data.spawnPositions.clear();
    world.Start();
    // False stands for an animal restored from a save. Its place comes from the spawn list, which
    // is empty now, although the room's nests are free.
    GrowingAnimal* a = world.GetHouse().AddAnimal(F("f.bunny"), false);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Object().WorldPosition().XY(), (core::Vec2{0, 0}));
}

TEST_F(HouseTest, HidingTheHouseHidesItsRoomsAndAnimalsAndPausesTheCamera) {
    GrowingAnimal* a = house().AddAnimal(F("f.bunny"), true);
    // Adding the animal set the camera gliding. It has to come to rest before its position is
    // remembered below, and the recorders are cleared afterwards so that they hold the hiding
    // alone.
    world.Frame(300);
    world.ads.bannerActions.clear();
    world.sounds.calls.clear();
    engine::SceneObject* daycare = world.engine.CurrentScene()->Find("House/Room daycare");
    engine::SceneObject* disco = world.engine.CurrentScene()->Find("House/Room disco");
    disco->SetActive(false);  // hidden before: must stay hidden after
    core::Vec3 camBefore = world.Camera().Object().WorldPosition();

    house().HideHouse();
    // The second call must change nothing: one banner action and three sound calls are expected in
    // total. If it noted the active states again, the rooms would count as hidden before and stay
    // hidden after ShowHouse.
    house().HideHouse();
    EXPECT_FALSE(daycare->ActiveSelf());
    EXPECT_FALSE(a->Object().ActiveSelf());
    EXPECT_TRUE(world.GetGameCamera().IsPaused());
    EXPECT_EQ(world.ads.bannerActions, (std::vector<BannerActionType>{BannerActionType::HideHouse}));
    EXPECT_EQ(world.sounds.calls,
              (std::vector<std::string>{"stop HouseGameplayMusicLoop", "mute 1", "loop GrowAreaMusicLoop"}));

    house().ShowHouse();
    EXPECT_TRUE(daycare->ActiveSelf());
    EXPECT_FALSE(disco->ActiveSelf());
    EXPECT_TRUE(a->Object().ActiveSelf());
    EXPECT_FALSE(world.GetGameCamera().IsPaused());
    EXPECT_EQ(world.Camera().Object().WorldPosition(), camBefore) << "back where it was, not at the room centre";
    EXPECT_EQ(world.ads.bannerActions.back(), BannerActionType::ShowHouse);

    world.screens.formulaBookOpen = true;
    house().HideHouse();
    // Hiding may record a banner action of its own, so the list is cleared between the two calls
    // and the check covers showing alone.
    world.ads.bannerActions.clear();
    house().ShowHouse();
    EXPECT_TRUE(world.ads.bannerActions.empty()) << "the formula book keeps the banner and music as they are";
}

}  // namespace
}  // namespace game
