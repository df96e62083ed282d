#pragma once
#include <optional>
#include <vector>

#include "core/math.h"
#include "core/random.h"
#include "game/world/grow_formula.h"

namespace game {

// The discovery board without its view: cells at fixed positions, the pieces in them, and the
// merge-three rules. Positions are the board's own units (the view maps them to its rectangle).
class NewFormulaBoard {
public:
    struct Piece {
        int id = 0;
        NewFormulaElementType type = NewFormulaElementType::Candy;
        int cell = -1;                // -1 while held
        int tutorialTargetCell = -1;  // the only cell it may be dropped on, or -1
    };

    // What a release did.
    struct Release {
        bool merged = false;
        bool unlocked = false;          // three recipes met: the formula is discovered
        std::optional<Piece> produced;  // the new piece of a merge that did not unlock
        core::Vec2 mergeAt;             // the merged cells' average position
    };

    static constexpr int kColumns = 7;
    static constexpr int kRows = 8;
    static constexpr float kCellStep = 130;
    // The first discovery's fixed board: (cell, type) pairs; the Candy of cell 38 may only go to 31.
    static constexpr int kTutorialCandyCell = 38, kTutorialCandyTarget = 31, kTutorialSecondTarget = 18;

    // The 7×8 grid, row-major from the top left, y downwards.
    static std::vector<core::Vec2> DefaultGrid();

    explicit NewFormulaBoard(std::vector<core::Vec2> cells = DefaultGrid());

    void SetUnlockData(std::vector<NewFormulaElementData> data) { _unlockData = std::move(data); }
    // The first `UnlockData` entry of a kind; a kind the content forgot merges into itself.
    NewFormulaElementData DataOf(NewFormulaElementType type) const;

    void Clear();
    const Piece& AddPiece(NewFormulaElementType type, int cell);
    // For each entry in order, `countToSpawn` pieces in random empty cells; stops with a warning when
    // the board is full instead of drawing for ever.
    void LayOutRandom(core::Random& random);
    void LayOutTutorial();

    int CellCount() const { return static_cast<int>(_cells.size()); }
    core::Vec2 CellPosition(int cell) const { return _cells[static_cast<std::size_t>(cell)]; }
    const Piece* PieceInCell(int cell) const;
    const Piece* FindPiece(int id) const;
    const std::vector<Piece>& Pieces() const { return _pieces; }

    // Among the cells empty or holding `ignorePiece`, the nearest to `position`; the first on ties.
    std::optional<int> GetClosestEmptyGridCell(core::Vec2 position, int ignorePiece = -1) const;

    // Picks a piece up; false if it may not be (a tutorial board and a piece with no target, or
    // the board is complete). A piece with a tutorial target keeps its cell while held.
    bool Press(int id);
    std::optional<int> Held() const { return _held; }
    // The held piece's connected group of the same kind, held piece first, as it stands at `heldAt`.
    std::vector<int> GetConnectedElements(core::Vec2 heldAt) const;
    Release ReleaseHeld(core::Vec2 heldAt);

    bool tutorial = false;
    // Completed boards take no more presses: a second recipe merge would unlock twice.
    bool completed = false;

private:
    Piece* Mutable(int id);
    void Remove(int id);
    float Reach() const;

    std::vector<core::Vec2> _cells;
    std::vector<Piece> _pieces;
    std::vector<NewFormulaElementData> _unlockData;
    std::optional<int> _held;
    core::Vec2 _heldFrom;
    int _nextId = 1;
};

}  // namespace game
