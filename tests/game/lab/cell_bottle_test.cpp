/*
 * Drives a bottle through visits, timed updates, taps and a drop-all, comparing the cells ready
 * inside with those already taken out. Open starts a visit, Update makes cells with time, and
 * TakeCell moves one from ready to dropped. DropAll and the stop at forty depend on both counts.
 */
#include "game/lab/cell_bottle.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(CellBottleTest, TheFirstGameStartsWithTwoCellsAndTapsOnAnEmptyBottleSpeedItUp) {
    CellBottle first;
    first.Open(/*houseHasAnimals=*/false);
    EXPECT_EQ(first.CellsInTheBottle(), 2);

    CellBottle b;
    b.Open(true);
    EXPECT_EQ(b.CellsInTheBottle(), 0);
    // The taps return false because no cell is ready yet. Two would reach only 0.68, the third
    // reaches 1.02, and Update(0) then turns that fill into a cell with no time passing.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(b.TakeCell());  // 3 × 0.34 fills it
    b.Update(0);
    EXPECT_EQ(b.CellsInTheBottle(), 1);
    EXPECT_TRUE(b.TakeCell());
    EXPECT_EQ(b.SpawnedCells(), 1);
    EXPECT_EQ(b.TotalSpawnedCells(), 1);
}

TEST(CellBottleTest, AWatchedDropAllWithFiveDroppedReadies37AndDrops27) {
    CellBottle b;
    b.Open(true);
    for (int i = 0; i < 5; ++i) {
        b.Update(2.5f);
        ASSERT_TRUE(b.TakeCell());
    }
    const int toDrop = b.DropAll();
    EXPECT_EQ(b.CellsInTheBottle(), 37);
    // Five dropped plus 27 gives 32, the count from which a further DropAll returns 0; 37 ready
    // less 27 taken leaves 10.
    EXPECT_EQ(toDrop, 27);
    for (int i = 0; i < toDrop; ++i) ASSERT_TRUE(b.TakeCell());
    EXPECT_EQ(b.CellsInTheBottle(), 10);
    // With 32 or more dropped already, nothing more drops.
    EXPECT_EQ(b.DropAll(), 0);
}

TEST(CellBottleTest, TheBottleStopsMakingCellsAtFortyReadyOrFortyDropped) {
    CellBottle b;
    b.Open(true);
    for (int i = 0; i < 100; ++i) b.Update(2.5f);
    EXPECT_EQ(b.CellsInTheBottle(), CellBottle::_maxCellsCount);
    // A new visit starts over, but the game's total stays.
    b.Open(true);
    for (int i = 0; i < 40; ++i) {
        b.Update(2.5f);
        ASSERT_TRUE(b.TakeCell());
    }
    b.Update(2.5f);
    EXPECT_EQ(b.CellsInTheBottle(), 0);
    EXPECT_EQ(b.TotalSpawnedCells(), 40);
}

}  // namespace
}  // namespace game
