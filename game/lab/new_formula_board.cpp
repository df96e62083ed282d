/*
 * Holds the discovery board's pieces and the rules for moving and merging them. A move is a Press,
 * which marks one piece as held, then ReleaseHeld, which merges a group of three or more of its
 * kind or sets it down in the nearest empty cell; a piece with a tutorial target may only go
 * there. Merging Recipes completes the board, after which Press refuses pieces until Clear. Pieces
 * are named by id, and at most one is held at a time.
 */
#include "game/lab/new_formula_board.h"

#include <algorithm>

#include "core/assert.h"
#include "core/log.h"

namespace game {

std::vector<core::Vec2> NewFormulaBoard::DefaultGrid() {
    std::vector<core::Vec2> cells;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            cells.push_back({static_cast<float>(column) * kCellStep, static_cast<float>(row) * kCellStep});
    return cells;
}

NewFormulaBoard::NewFormulaBoard(std::vector<core::Vec2> cells) : _cells(std::move(cells)) {
    NESTLING_ASSERT(_cells.size() >= 2, "a board needs two cells for its step");
}

NewFormulaElementData NewFormulaBoard::DataOf(NewFormulaElementType type) const {
    for (const auto& d : _unlockData)
        if (d.elementType == type) return d;
    return {type, type, 0};
}

// The id counter runs on, so an id from an earlier board does not name a new piece.
void NewFormulaBoard::Clear() {
    _pieces.clear();
    _held.reset();
    completed = false;
    tutorial = false;
}

// The returned reference points into the vector and holds only until pieces are next added or
// removed.
const NewFormulaBoard::Piece& NewFormulaBoard::AddPiece(NewFormulaElementType type, int cell) {
    NESTLING_ASSERT(cell >= 0 && cell < CellCount() && !PieceInCell(cell), "a piece goes into an empty cell");
    _pieces.push_back({_nextId++, type, cell, -1});
    return _pieces.back();
}

void NewFormulaBoard::LayOutRandom(core::Random& random) {
    for (const auto& entry : _unlockData)
        for (int i = 0; i < entry.countToSpawn; ++i) {
            // Checked before the draw, which repeats until it hits an empty cell and would not end
            // on a full board.
            if (static_cast<int>(_pieces.size()) >= CellCount()) {
                core::Log::Warning("The discovery board is full: pieces left out");
                return;
            }
            int cell = 0;
            do cell = random.Range(0, CellCount());
            while (PieceInCell(cell));
            AddPiece(entry.elementType, cell);
        }
}

void NewFormulaBoard::LayOutTutorial() {
    using T = NewFormulaElementType;
    tutorial = true;
    const std::pair<int, T> fixed[] = {{0, T::Intelegance}, {17, T::Recipe}, {19, T::Recipe}, {30, T::Candy},
                                       {32, T::Candy},      {43, T::Music},  {54, T::Agi}};
    for (auto [cell, type] : fixed)
        if (cell < CellCount()) AddPiece(type, cell);
    // This Candy is the one piece laid out with a target, and in the tutorial Press refuses those
    // without one, so it is the only piece that can be moved at first.
    if (kTutorialCandyCell < CellCount())
        Mutable(AddPiece(T::Candy, kTutorialCandyCell).id)->tutorialTargetCell = kTutorialCandyTarget;
}

const NewFormulaBoard::Piece* NewFormulaBoard::PieceInCell(int cell) const {
    for (const auto& p : _pieces)
        if (p.cell == cell) return &p;
    return nullptr;
}

const NewFormulaBoard::Piece* NewFormulaBoard::FindPiece(int id) const {
    for (const auto& p : _pieces)
        if (p.id == id) return &p;
    return nullptr;
}

NewFormulaBoard::Piece* NewFormulaBoard::Mutable(int id) { return const_cast<Piece*>(FindPiece(id)); }

void NewFormulaBoard::Remove(int id) {
    std::erase_if(_pieces, [id](const Piece& p) { return p.id == id; });
    if (_held == id) _held.reset();
}

std::optional<int> NewFormulaBoard::GetClosestEmptyGridCell(core::Vec2 position, int ignorePiece) const {
    std::optional<int> best;
    float bestDistance = 0;
    for (int cell = 0; cell < CellCount(); ++cell) {
        const Piece* in = PieceInCell(cell);
        // The ignored piece's own cell counts as empty, so it can be put back there. On equal
        // distances the lower cell number wins.
        if (in && in->id != ignorePiece) continue;
        float d = core::Distance(CellPosition(cell), position);
        if (!best || d < bestDistance) {
            best = cell;
            bestDistance = d;
        }
    }
    return best;
}

bool NewFormulaBoard::Press(int id) {
    const Piece* p = FindPiece(id);
    if (!p || completed) return false;
    if (tutorial && p->tutorialTargetCell < 0) return false;
    // Putting the other piece down where it was picked up can itself merge, and even complete the
    // board, so `completed` is tested again afterwards.
    if (_held && *_held != id) ReleaseHeld(_heldFrom);
    Piece* picked = Mutable(id);  // the put-down may have merged it away
    if (!picked || completed) return false;
    _held = id;
    _heldFrom = CellPosition(picked->cell);
    // A free piece gives up its cell while held, so that cell counts as empty; a guided one keeps
    // it and thus stays put after a wrong drop.
    if (picked->tutorialTargetCell < 0) picked->cell = -1;
    return true;
}

// Slightly over one step leaves room for rounding; on the default square grid a diagonal
// neighbour, about 1.41 steps away, is out of reach.
float NewFormulaBoard::Reach() const { return 1.05f * core::Distance(CellPosition(1), CellPosition(0)); }

std::vector<int> NewFormulaBoard::GetConnectedElements(core::Vec2 heldAt) const {
    if (!_held) return {};
    const Piece& held = *FindPiece(*_held);
    const auto cells = static_cast<std::size_t>(CellCount());
    // Which piece lies in each cell, looked up once: the search runs every frame a piece is held.
    std::vector<const Piece*> at(cells, nullptr);
    for (const Piece& p : _pieces)
        if (p.cell >= 0) at[static_cast<std::size_t>(p.cell)] = &p;
    std::vector<bool> taken(cells, false);
    std::vector<int> group{held.id};
    // Each member's reference cell: its own, or for the held piece the empty cell nearest to it.
    std::vector<int> references{GetClosestEmptyGridCell(heldAt, held.id).value_or(-1)};
    const float reach = Reach();
    // The group spreads one piece at a time, and the search restarts after each. With the held
    // piece at one end of a row of three, the far piece is two steps away but joins through the
    // middle one.
    for (bool added = true; added;) {
        added = false;
        for (std::size_t cell = 0; cell < cells && !added; ++cell) {
            const Piece* candidate = at[cell];
            if (!candidate || taken[cell] || candidate->id == held.id || candidate->type != held.type) continue;
            for (int reference : references)
                if (reference >= 0 &&
                    core::Distance(CellPosition(reference), CellPosition(static_cast<int>(cell))) <= reach) {
                    group.push_back(candidate->id);
                    references.push_back(static_cast<int>(cell));
                    taken[cell] = true;
                    added = true;
                    break;
                }
        }
    }
    return group;
}

NewFormulaBoard::Release NewFormulaBoard::ReleaseHeld(core::Vec2 heldAt) {
    Release result;
    if (!_held) return result;
    Piece* held = Mutable(*_held);
    if (held->tutorialTargetCell >= 0) {
        if (GetClosestEmptyGridCell(heldAt, held->id) != held->tutorialTargetCell) {
            _held.reset();
            return result;
        }
        held->cell = held->tutorialTargetCell;
        heldAt = CellPosition(held->cell);
    }
    std::vector<int> group = GetConnectedElements(heldAt);
    if (group.size() >= 3) {
        // A free held piece has cell -1, so it needs a real cell before the group's centre is
        // worked out.
        held->cell = GetClosestEmptyGridCell(heldAt, held->id).value_or(held->cell);
        // The product and the kind are read before the group is removed, because `held` no longer
        // points at this piece afterwards.
        const NewFormulaElementData data = DataOf(held->type);
        core::Vec2 sum;
        for (int id : group) sum = sum + CellPosition(FindPiece(id)->cell);
        result.mergeAt = sum * (1.0f / static_cast<float>(group.size()));
        result.merged = true;
        const bool recipe = held->type == NewFormulaElementType::Recipe;
        // Removing the held piece also clears `_held`. It comes before the search for a cell, so
        // the new piece can take one the group has just freed. A group of five still makes a
        // single piece.
        for (int id : group) Remove(id);
        if (recipe) {
            result.unlocked = true;
            completed = true;
        } else if (auto cell = GetClosestEmptyGridCell(result.mergeAt)) {
            Piece& made = const_cast<Piece&>(AddPiece(data.produces, *cell));
            if (tutorial) made.tutorialTargetCell = kTutorialSecondTarget;
            result.produced = made;
        }
        return result;
    }
    if (held->tutorialTargetCell < 0) held->cell = GetClosestEmptyGridCell(heldAt, held->id).value_or(held->cell);
    _held.reset();
    return result;
}

}  // namespace game
