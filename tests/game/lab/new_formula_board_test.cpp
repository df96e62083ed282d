/*
 * Plays the merge board by pressing a piece and releasing it at a position, then reads the outcome
 * from the release result and the cells. A release puts the piece into a nearby empty cell and
 * merges it when at least three of its kind connect there. Merging recipes completes the board
 * instead of producing a piece. The guided layout narrows both steps to one path, where the piece
 * made by the first merge carries the target of the second.
 */
#include "game/lab/new_formula_board.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using T = NewFormulaElementType;

core::Vec2 At(const NewFormulaBoard& b, int cell) { return b.CellPosition(cell); }

// Gives -1 for an empty cell, so comparing with a real id fails cleanly instead of dereferencing
// null.
int IdIn(const NewFormulaBoard& b, int cell) {
    const auto* p = b.PieceInCell(cell);
    return p ? p->id : -1;
}

// Places exactly the listed pieces, in the listed order, so the last one listed is last in
// Pieces(). Three candies make a star here, and the count of 3 in the unlock data adds nothing by
// itself.
NewFormulaBoard Board(std::initializer_list<std::pair<int, T>> pieces) {
    NewFormulaBoard b;
    b.SetUnlockData({{T::Candy, T::Star, 3}, {T::Star, T::Recipe, 0}, {T::Recipe, T::Recipe, 0}});
    for (auto [cell, type] : pieces) b.AddPiece(type, cell);
    return b;
}

TEST(NewFormulaBoardTest, ThreeConnectedByDirectNeighboursMergeIntoTheNextKindAndDiagonalsDoNot) {
    // 7 columns: cell 8 is below 1, cell 9 is diagonal to 1.
    struct Case {
        const char* name;
        std::initializer_list<std::pair<int, T>> pieces;
        int dropOn;
        bool merges;
    } cases[] = {
        {"a row", {{0, T::Candy}, {1, T::Candy}, {20, T::Candy}}, 2, true},
        {"an L", {{0, T::Candy}, {7, T::Candy}, {30, T::Candy}}, 8, true},
        {"a diagonal", {{0, T::Candy}, {16, T::Candy}, {40, T::Candy}}, 8, false},
        {"only one neighbour", {{0, T::Candy}, {40, T::Candy}, {50, T::Candy}}, 1, false},
        {"other kinds between", {{0, T::Candy}, {1, T::Star}, {40, T::Candy}}, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewFormulaBoard b = Board(c.pieces);
        // The last piece listed is the one dragged. In "an L" it goes from cell 30 to 8, beside 7,
        // which lies below 0, so the three connect. In "a diagonal" cells 0 and 16 touch 8 only at
        // its corners.
        const int last = static_cast<int>(b.Pieces().size()) - 1;
        const int id = b.Pieces()[static_cast<std::size_t>(last)].id;
        ASSERT_TRUE(b.Press(id));
        auto r = b.ReleaseHeld(At(b, c.dropOn));
        EXPECT_EQ(r.merged, c.merges);
        if (c.merges) {
            ASSERT_TRUE(r.produced);
            EXPECT_EQ(r.produced->type, T::Star);
            // Three pieces go and one star comes, so the count falls by two.
            EXPECT_EQ(b.Pieces().size(), c.pieces.size() - 2);
        } else {
            // Put into the nearest empty cell without a merge.
            EXPECT_EQ(IdIn(b, c.dropOn), id);
            EXPECT_EQ(b.Pieces().size(), c.pieces.size());
        }
    }
}

TEST(NewFormulaBoardTest, ThreeRecipesCompleteTheBoardOnceAndItTakesNoMorePresses) {
    // The recipe from cell 30 joins 0 and 1 by landing on 2, while 40 and 41 stay as a
    // neighbouring pair.
    NewFormulaBoard b = Board({{0, T::Recipe}, {1, T::Recipe}, {30, T::Recipe}, {40, T::Recipe}, {41, T::Recipe}});
    ASSERT_TRUE(b.Press(IdIn(b, 30)));
    auto r = b.ReleaseHeld(At(b, 2));
    EXPECT_TRUE(r.unlocked);
    EXPECT_FALSE(r.produced);
    EXPECT_TRUE(b.completed);
    // Two recipes are left that could merge with a third: the board must not unlock again.
    EXPECT_FALSE(b.Press(IdIn(b, 40)));
}

TEST(NewFormulaBoardTest, ClosestEmptyCellCountsTheIgnoredPieceAsEmptyAndTakesTheFirstOnTies) {
    NewFormulaBoard b = Board({{0, T::Candy}});
    // The midpoint is equally far from cells 1 and 2, so the lower index decides.
    const core::Vec2 between = (At(b, 1) + At(b, 2)) * 0.5f;
    EXPECT_EQ(b.GetClosestEmptyGridCell(between), 1);
    EXPECT_EQ(b.GetClosestEmptyGridCell(At(b, 0)), 1);
    // Passing the piece's own id makes its cell count as free, which lets a held piece go back
    // where it came from.
    EXPECT_EQ(b.GetClosestEmptyGridCell(At(b, 0), IdIn(b, 0)), 0);
}

TEST(NewFormulaBoardTest, RandomLayoutStopsWithAWarningWhenMorePiecesAreAskedForThanCells) {
    NewFormulaBoard b;
    // Asks for 100 pieces, more than the board holds; the layout must end with full cells rather
    // than search on for a free one.
    b.SetUnlockData({{T::Candy, T::Star, 50}, {T::Star, T::Recipe, 50}});
    core::Random random(7);
    b.LayOutRandom(random);
    EXPECT_EQ(static_cast<int>(b.Pieces().size()), b.CellCount());
}

TEST(NewFormulaBoardTest, TheFirstDiscoveryCanOnlyBeSolvedAlongTheHandsPath) {
    NewFormulaBoard b;
    // Both counts are zero, so the pieces on this board come from the tutorial layout and not from
    // the unlock data.
    b.SetUnlockData({{T::Candy, T::Recipe, 0}, {T::Recipe, T::Recipe, 0}});
    b.LayOutTutorial();
    // Only the candy with a target may be picked up, and only its target takes it.
    EXPECT_FALSE(b.Press(IdIn(b, 30)));
    const int candy = IdIn(b, NewFormulaBoard::kTutorialCandyCell);
    ASSERT_TRUE(b.Press(candy));
    EXPECT_FALSE(b.ReleaseHeld(At(b, 45)).merged);
    // A drop away from the target puts the candy back in its starting cell, so the player can try
    // again from the same state.
    EXPECT_EQ(IdIn(b, NewFormulaBoard::kTutorialCandyCell), candy);

    ASSERT_TRUE(b.Press(candy));
    auto first = b.ReleaseHeld(At(b, NewFormulaBoard::kTutorialCandyTarget));
    ASSERT_TRUE(first.merged && first.produced);
    EXPECT_EQ(first.produced->type, T::Recipe);
    // The new recipe is given its own target, which is what allows it to be pressed for the second
    // step.
    EXPECT_EQ(first.produced->tutorialTargetCell, NewFormulaBoard::kTutorialSecondTarget);

    ASSERT_TRUE(b.Press(first.produced->id));
    EXPECT_TRUE(b.ReleaseHeld(At(b, NewFormulaBoard::kTutorialSecondTarget)).unlocked);
}

}  // namespace
}  // namespace game
