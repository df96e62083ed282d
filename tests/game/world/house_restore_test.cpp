/*
 * Saves and restores a whole house and checks what comes back, both for a good save and for one
 * that is damaged, outdated or impossible to write. A test either plays a little, loses focus to
 * trigger a save and calls Restart, or fills in a SavedHouse by hand and hands it over before
 * Start. The restored house is then read through its live animals, nests, wallet, foods, items and
 * camera, and the log is checked for what was reported. Several tests run no frame after loading,
 * because a frame moves timers on and would change the values being compared. The last test needs
 * no world and checks the catalogue's lookups alone.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "fixture/test_world.h"
#include "game/world/developed_stage.h"
#include "game/world/execution_order.h"
#include "game/world/game_camera.h"
#include "game/world/growing_animal.h"
#include "game/world/house_nest.h"
#include "game/world/savable_object.h"

namespace game {
namespace {

using testing::ContentBuilder;
using testing::TestWorld;

// The order counts: unlocked formulas are restored in it, and a saved room number is an index into
// the three rooms, so 1 means Rare and 12 matches none. f.bunny alone is unlocked by default and
// so appears in a new house as well.
GameContent Catalogue() {
    return ContentBuilder()
        .Formula("f.bunny", FormulaRarity::Common, true)
        .Formula("f.fox", FormulaRarity::Rare)
        .Formula("f.chick", FormulaRarity::Common)
        .Formula("f.panda", FormulaRarity::Rare)
        .Room(FormulaRarity::Common, 3, 5)
        .Room(FormulaRarity::Rare, 3, 5)
        .Room(FormulaRarity::Legendary, 3, 5)
        .Build();
}

// The stage is taken as a plain number, as a save would hold it; 0 is the egg. An empty nest id
// stands for an animal outside any nest.
SavedAnimal Animal(const char* formula, const char* nest = "", int stage = 0) {
    SavedAnimal a;
    a.animalId = formula;
    a.nestId = nest;
    a.state.CurrentStage = static_cast<Stage>(stage);
    return a;
}

struct RestoreTest : ::testing::Test {
    TestWorld world{Catalogue()};
    House& house() { return world.GetHouse(); }
    // Keeps the house's order and any repeats, so comparing the result with a list checks both as
    // well as the contents.
    std::vector<std::string> UnlockedIds() {
        std::vector<std::string> ids;
        for (auto* f : house().UnlockedFormulas) ids.push_back(f->UniqueId);
        return ids;
    }
};

TEST_F(RestoreTest, AFocusLossSavesTheHouseAndARelaunchRestoresIt) {
    world.Start();
    house().AddAnimal(world.content.catalogue.GetFormulaByUniqueId("f.fox"), true);
    house().AddAnimal(world.content.catalogue.GetFormulaByUniqueId("f.bunny"), true);
    house().UnlockedFormulas.push_back(world.content.catalogue.GetFormulaByUniqueId("f.fox"));
    house().AddCurrency(CurrencyType::Coins, 321, CurrencySources::daily_reward);
    // Too large for a double to hold exactly: a trip through one would turn the final 678 into
    // 680. The value must therefore be written and read as a whole number.
    house().Foods[3] = 123456789012345678;
    world.Frame(300);
    // Losing focus is the trigger for saving. Exactly one save is expected, so the five seconds of
    // play before it must not have written anything.
    world.engine.SetFocus(false);
    ASSERT_EQ(world.Saves(), 1);
    EXPECT_TRUE(world.log.Contains("GameSaved"));

    world.Restart();
    world.Frame();
    auto animals = house().LiveAnimals();
    ASSERT_EQ(animals.size(), 2u);
    EXPECT_EQ(animals[0]->Formula->UniqueId, "f.fox");
    EXPECT_EQ(animals[0]->HouseNest->UniqueId, "nest.home.1");
    EXPECT_EQ(animals[1]->HouseNest->UniqueId, "nest.daycare.1");
    EXPECT_EQ(house().wallet.Coins, 321);
    EXPECT_EQ(house().Foods[3], 123456789012345678) << "tick counts survive exactly";
    EXPECT_EQ(UnlockedIds(), (std::vector<std::string>{"f.bunny", "f.fox"}));
    EXPECT_EQ(world.GetGameCamera().CurrentRoomData->roomRarity, FormulaRarity::Common)
        << "the room shown when saved comes back";
    EXPECT_TRUE(world.screens.AskedForReview()) << "the screens' flags come back with the game";
}

TEST_F(RestoreTest, UnlockedFormulasComeBackInCatalogueOrderWithUnknownIdsDropped) {
    SavedHouse saved;
    // The saved order is deliberately not the catalogue's. f.bunny is missing from the list and
    // still comes first in the result, because it is unlocked by default.
    saved.unlockedFormulas = {"f.panda", "f.gone", "f.chick", "f.panda"};
    world.SetSavedGame(saved);
    world.Start();
    EXPECT_EQ(UnlockedIds(), (std::vector<std::string>{"f.bunny", "f.chick", "f.panda", "f.panda"}))
        << "catalogue order; a default formula is added once; a repeated id repeats";
}

TEST_F(RestoreTest, AnAnimalOfAFormulaNoLongerInTheCatalogueIsSkippedAndTheRestLoads) {
    SavedHouse saved;
    // The unknown formula stands in the middle, so loading has to carry on past it. It leaves no
    // gap: f.chick becomes the second live animal.
    saved.savedAnimals = {Animal("f.bunny", "nest.daycare.1"), Animal("f.retired", "nest.daycare.2"),
                          Animal("f.chick", "nest.daycare.3")};
    saved.coins = 77;
    world.SetSavedGame(saved);
    world.Start();
    auto animals = house().LiveAnimals();
    ASSERT_EQ(animals.size(), 2u);
    EXPECT_EQ(animals[1]->Formula->UniqueId, "f.chick");
    EXPECT_EQ(house().wallet.Coins, 77) << "the start-up ran to its end";
    EXPECT_EQ(world.log.Count(core::LogLevel::Warning, "Formula with id f.retired do not exist!"), 1);
}

TEST_F(RestoreTest, NumbersOutsideTheEnumerationsFallBackToTheirZeroValues) {
    SavedHouse saved;
    SavedAnimal a = Animal("f.bunny");
    a.state.CurrentStage = static_cast<Stage>(9);
    a.state.CurrentNeed = static_cast<Need>(-3);
    a.state.CurrentMovementPattern = static_cast<MovementPattern>(77);
    // The second animal holds valid values and must keep them, which shows that the fallback
    // applies to the bad fields and does not reset the animals loaded along with them.
    SavedAnimal b = Animal("f.fox");
    b.state.CurrentStage = Stage::Upgraded;
    b.state.CurrentNeed = Need::Toilet;
    b.state.NeedsTimer = 1000;  // long past the calm time, so the frame below keeps the need
    saved.savedAnimals = {a, b};
    saved.currentRoom = 12;
    world.SetSavedGame(saved);
    world.Start();
    world.Frame();
    auto animals = house().LiveAnimals();
    ASSERT_EQ(animals.size(), 2u);
    const DevelopedStage* d = animals[0]->DevelopedStage();
    EXPECT_EQ(d->state.CurrentStage, Stage::Egg);
    EXPECT_EQ(d->state.CurrentNeed, Need::Unknown);
    EXPECT_EQ(d->state.CurrentMovementPattern, MovementPattern::Idle);
    EXPECT_EQ(animals[1]->DevelopedStage()->state.CurrentStage, Stage::Upgraded);
    EXPECT_EQ(animals[1]->DevelopedStage()->state.CurrentNeed, Need::Toilet);
    EXPECT_EQ(world.GetGameCamera().CurrentRoomData->roomRarity, FormulaRarity::Common);
}

TEST_F(RestoreTest, ASecondAnimalSavedIntoAnOccupiedNestStaysOutOfIt) {
    SavedHouse saved;
    saved.savedAnimals = {Animal("f.bunny", "nest.daycare.1"), Animal("f.chick", "nest.daycare.1"),
                          Animal("f.chick", "nest.unknown")};
    world.SetSavedGame(saved);
    world.Start();
    auto animals = house().LiveAnimals();
    ASSERT_EQ(animals.size(), 3u);
    HouseNest* nest = house().GetNestById("nest.daycare.1");
    // The first animal in saved order gets the nest, and the link is set on both sides: the nest
    // knows its animal and the animal its nest. The others are loaded all the same, just without a
    // nest.
    EXPECT_EQ(nest->Animal(), animals[0]);
    EXPECT_EQ(animals[0]->HouseNest.Get(), nest);
    EXPECT_FALSE(animals[1]->HouseNest);
    EXPECT_FALSE(animals[2]->HouseNest) << "a nest id that matches no nest is ignored";
    // Emptying the first nest later must not touch the other animal.
    nest->SetAnimal(nullptr);
    EXPECT_FALSE(animals[0]->HouseNest);
}

TEST_F(RestoreTest, ASavedPositionMovesTheAnimalAndTheCameraFollowsTheLastAnimalOfTheRoom) {
    SavedHouse saved;
    SavedAnimal a = Animal("f.fox", "", 3);
    a.savedPos = {20, -5, 0};
    SavedAnimal b = Animal("f.panda", "", 3);
    b.savedPos = {27, -6, 0};
    SavedAnimal c = Animal("f.bunny", "", 3);  // zero position: keeps its spawn position
    saved.savedAnimals = {a, b, c};
    // Index 1 is the Rare room. The camera goes to the panda at x = 27, the last of the two Rare
    // animals; the bunny comes later in the save but belongs to the Common room and does not
    // count.
    saved.currentRoom = 1;
    saved.foods = std::vector<core::Ticks>(7, 5);  // the wrong length: ignored
    world.SetSavedGame(saved);
    world.Start();
    auto animals = house().LiveAnimals();
    EXPECT_EQ(animals[1]->Object().WorldPosition().XY(), (core::Vec2{27, -6}));
    EXPECT_EQ(animals[2]->Object().WorldPosition().XY(),
              house().GetRoomData(FormulaRarity::Common)->spawnPositions[2].XY());
    EXPECT_EQ(world.GetGameCamera().CurrentRoomData->roomRarity, FormulaRarity::Rare);
    EXPECT_FLOAT_EQ(world.Camera().Object().WorldPosition().x, 27.0f);
    // The ignored list leaves each food at its starting value, which is the current time. The
    // exact comparison works because no frame has been run since Start.
    for (core::Ticks t : house().Foods) EXPECT_EQ(t, world.engine.GetClock().UtcNow());
}

TEST_F(RestoreTest, EverySavedFieldOfAnAnimalAndAnItemComesBackWhole) {
    // Called while the scene is built, at Start and again at Restart, so the lamp exists both
    // times and its saved state can find it by UniqueId. It is added to the house's list by hand,
    // as no room content does so here.
    world.extraBuild = [](engine::Scene& scene) {
        engine::SceneObject& o = scene.CreateObject("Lamp", scene.Find("House"));
        auto& item = o.AddComponent<SavableObject>();
        item.UniqueId = "item.lamp";
        item.SoldInTheShop = false;
        scene.Find("House")->GetComponent<House>()->savableObjects.push_back(engine::MakeRef(&item));
    };
    world.Start();
    SavableObject* item = house().savableObjects.at(0).Get();
    ASSERT_NE(item, nullptr);
    // No field is left at false or zero, so one that got lost on the way would show. The
    // fractions, such as 0.125 and -2.25, are exact in binary, which makes a comparison by
    // equality possible.
    item->state = {true, true, -7, true, {1.5f, -2.25f, 3}, 0.125f, true};
    GrowingAnimal* animal = house().AddAnimal(world.content.catalogue.GetFormulaByUniqueId("f.fox"), true);
    world.Frame();
    DevelopedStageState lifecycle{
        Stage::EarlyHatched, 123456789012345678, 4, 2, Need::Bathtub, 12.5f, 876543210987654321, 3.75f,
        MovementPattern::run};
    // Set after the last frame and saved straight away; a frame in between would already have
    // moved the timers.
    animal->DevelopedStage()->state = lifecycle;
    world.engine.SetFocus(false);

    ASSERT_TRUE(world.SavedGame().has_value());
    // Read back before any frame plays on: a frame advances the need and movement timers.
    world.Restart();
    ASSERT_EQ(house().savableObjects.size(), 1u);
    EXPECT_EQ(house().savableObjects[0]->state, (SavableState{true, true, -7, true, {1.5f, -2.25f, 3}, 0.125f, true}));
    auto animals = house().LiveAnimals();
    ASSERT_EQ(animals.size(), 1u);
    EXPECT_EQ(animals[0]->DevelopedStage()->state, lifecycle);
}

TEST_F(RestoreTest, AFailedSaveIsLoggedAsAnErrorAndNeverAsSaved) {
    world.Start();
    house().wallet.Coins = 10;
    world.engine.SetFocus(false);
    ASSERT_EQ(world.Saves(), 1);
    // The first save must succeed so that there is a good one to fall back on. Its "GameSaved"
    // line is then emptied out of the log, or the check below would find it.
    world.engine.SetFocus(true);
    (void)world.log.Take();

    world.settings.SetFlushFails(true);
    house().wallet.Coins = 99;
    world.engine.SetFocus(false);
    EXPECT_FALSE(world.log.Contains("GameSaved"));
    EXPECT_EQ(world.log.Count(core::LogLevel::Error,
                              "The game could not be saved: stored settings: flush failed (made to fail)"),
              1);
    EXPECT_TRUE(world.settings.HasUnflushedChanges()) << "what is on disk is still the last good save";

    HouseSaver* saver = world.engine.CurrentScene()->Services().Get<HouseSaver>().Get();
    ASSERT_NE(saver, nullptr);
    // Asks the saver directly, to see the status that the loss of focus does not hand back: the
    // failed flush must arrive as an Io error.
    core::Status status = saver->SaveHouse(house());
    ASSERT_FALSE(status.has_value());
    EXPECT_EQ(status.error().code, core::ErrorCode::Io);

    world.settings.SetFlushFails(false);
    EXPECT_TRUE(saver->SaveHouse(house()).has_value());
    EXPECT_TRUE(world.log.Contains("GameSaved"));
    EXPECT_EQ(world.SavedGame()->coins, 99);
}

// Runs its start step before the house's and tries to save there, as a focus loss during loading
// would.
struct EarlySaver : engine::Behaviour {
    // A lower order starts earlier, so one below the house's puts this step just ahead of it.
    int ExecutionOrder() const override { return kHouseInputOrder - 1; }
    void Start() override {
        auto& services = GetScene().Services();
        if (HouseSaver* saver = services.Get<HouseSaver>().Get())
            if (House* house = services.Get<House>().Get()) status = saver->SaveHouse(*house);
    }
    // Starts as a failure and is overwritten by SaveHouse alone. If Start did not run, or a
    // service was not found, the test would see this error and not a false success.
    core::Status status = core::Fail(core::ErrorCode::Internal, "never ran");
};

TEST_F(RestoreTest, ASaveBeforeTheHouseHasStartedLeavesTheSavedGameAlone) {
    SavedHouse saved;
    saved.coins = 77;
    saved.savedAnimals = {Animal("f.fox", "nest.home.1")};
    world.SetSavedGame(saved);
    EarlySaver* early = nullptr;
    // The pointer is filled in while Start builds the scene, so it can be checked once Start
    // returns.
    world.extraBuild = [&](engine::Scene& scene) { early = &scene.CreateObject("Early").AddComponent<EarlySaver>(); };
    world.Start();
    ASSERT_NE(early, nullptr);
    EXPECT_TRUE(early->status.has_value()) << "a quiet no-op";
    EXPECT_EQ(world.Saves(), 0);
    EXPECT_EQ(house().wallet.Coins, 77);
    ASSERT_TRUE(world.SavedGame().has_value());
    EXPECT_EQ(world.SavedGame()->savedAnimals.size(), 1u) << "the player's game was not replaced by an empty house";
}

TEST_F(RestoreTest, ACorruptSavedGameStartsANewGameAndTheFirstSaveReplacesIt) {
    world.settings.SetInt("SAVE_FILE_VERSION", 21);
    // Well-formed JSON, but coins holds text where a number belongs, so the fault shows up when
    // the fields are read.
    world.settings.SetString("gamedata", R"({"coins":"lots"})");
    world.Start();
    EXPECT_EQ(world.log.Count(core::LogLevel::Warning, "Save file is corrupt. Starting a new game!"), 1);
    EXPECT_EQ(house().wallet.Coins, 0);
    EXPECT_EQ(UnlockedIds(), (std::vector<std::string>{"f.bunny"})) << "a new game";
    bool copied = false;
    // The damaged text must be kept in a file of its own before the first save overwrites it. The
    // name is checked by its beginning only.
    for (const auto& e : std::filesystem::directory_iterator(world.dataDir))
        copied |= e.path().filename().string().starts_with("gamedata.corrupt-");
    EXPECT_TRUE(copied);
    world.engine.SetFocus(false);
    ASSERT_TRUE(world.SavedGame().has_value());
    EXPECT_EQ(world.SavedGame()->unlockedFormulas, (std::vector<std::string>{"f.bunny"}));
}

TEST(CatalogueTest, LooksUpFormulasByIdAndIconsByFeature) {
    core::CapturingLogSink log;
    // Two formulas share an id and differ in rarity, so the rarity of the result tells which of
    // them was found.
    GameContent c =
        ContentBuilder().Formula("same", FormulaRarity::Common).Formula("same", FormulaRarity::Rare).Build();
    c.catalogue.formulaElementIcons = {{FormulaFeature::Love, "feature_love", {1, 0, 0, 1}}};
    EXPECT_EQ(c.catalogue.GetFormulaByUniqueId("same")->Rarity, FormulaRarity::Common) << "the earlier one wins";
    EXPECT_EQ(c.catalogue.GetFormulaByUniqueId("Same"), nullptr) << "ids compare case-sensitively";
    EXPECT_EQ(log.Count(core::LogLevel::Warning, "Formula with id Same do not exist!"), 1);
    // One line in total: the failed lookup is logged, while the duplicate id and the successful
    // lookup add nothing.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(c.catalogue.GetElementIcon(FormulaFeature::Love).Icon, "feature_love");
    EXPECT_EQ(c.catalogue.GetElementIcon(FormulaFeature::Agile), FormulaElementIcon{})
        << "a missing icon is the invisible all-zero record";
}

}  // namespace
}  // namespace game
