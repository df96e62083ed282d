#include <gtest/gtest.h>

#include "fixture/test_world.h"
#include "game/world/growing_animal.h"

namespace game {
namespace {

using testing::ContentBuilder;
using testing::TestWorld;

GameContent TwoRooms() {
    return ContentBuilder()
        .Formula("f.bunny", FormulaRarity::Common, true)
        .Formula("f.fox", FormulaRarity::Rare)
        .Room(FormulaRarity::Common)
        .Room(FormulaRarity::Rare)
        .Build();
}

// Two games in one process (two engines, two house scenes) must not reach into each other.
TEST(HouseSessions, TwoGamesInOneProcessShareNothing) {
    TestWorld first{TwoRooms()};
    TestWorld second{TwoRooms()};
    first.Start();
    second.Start();
    ASSERT_NE(&first.GetHouse(), &second.GetHouse());
    ASSERT_NE(&first.GetGameCamera(), &second.GetGameCamera());

    first.GetHouse().AddAnimal(first.content.catalogue.GetFormulaByUniqueId("f.fox"), true);
    first.Frame(5);
    EXPECT_EQ(first.GetHouse().AnimalCount(), 1);
    EXPECT_EQ(second.GetHouse().AnimalCount(), 0);
    EXPECT_EQ(first.GetGameCamera().CurrentRoomData->roomRarity, FormulaRarity::Rare);
    EXPECT_EQ(second.GetGameCamera().CurrentRoomData->roomRarity, FormulaRarity::Common)
        << "a new animal moves only its own house's camera";
    EXPECT_EQ(first.GetGameCamera().CurrentRoomData, first.GetHouse().GetRoomData(FormulaRarity::Rare))
        << "each camera shows its own house's rooms";

    // Hiding one house pauses only its own camera.
    second.GetHouse().HideHouse();
    EXPECT_TRUE(second.GetGameCamera().IsPaused());
    EXPECT_FALSE(first.GetGameCamera().IsPaused());
    second.GetHouse().ShowHouse();

    // Each saver saves its own house into its own store.
    second.engine.SetFocus(false);
    EXPECT_EQ(first.Saves(), 0);
    ASSERT_EQ(second.Saves(), 1);
    EXPECT_TRUE(second.SavedGame()->savedAnimals.empty());
    first.engine.SetFocus(false);
    ASSERT_EQ(first.Saves(), 1);
    ASSERT_EQ(first.SavedGame()->savedAnimals.size(), 1u);
    EXPECT_EQ(first.SavedGame()->savedAnimals[0].animalId, "f.fox");
    EXPECT_EQ(first.SavedGame()->currentRoom, ToInt(FormulaRarity::Rare));
    EXPECT_EQ(second.SavedGame()->currentRoom, ToInt(FormulaRarity::Common));

    // Once a scene is gone its services are gone with it; the other game runs on.
    first.engine.UnloadScene();
    second.Frame(5);
    EXPECT_EQ(second.GetHouse().AnimalCount(), 0);
}

}  // namespace
}  // namespace game
