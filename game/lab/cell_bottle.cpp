/*
 * Turns elapsed time and taps into ready cells, which TakeCell hands out and counts.
 */
#include "game/lab/cell_bottle.h"

namespace game {

void CellBottle::Open(bool houseHasAnimals) {
    _cellsInTheBottle = houseHasAnimals ? _initialCellsCount : kFirstGameCells;
    _fill = _initialFill;
    _spawnedCells = 0;
}

void CellBottle::Update(float deltaTime) {
    _fill += _fillSpeed * deltaTime;
    if (_fill >= 1 && _cellsInTheBottle < _maxCellsCount && _spawnedCells < _maxCellsCount) {
        ++_cellsInTheBottle;
        _fill = 0;
    }
}

bool CellBottle::TakeCell() {
    if (_cellsInTheBottle <= 0) {
        // Update makes the cell once the fill reaches 1.
        _fill += kTapFill;
        return false;
    }
    --_cellsInTheBottle;
    ++_spawnedCells;
    ++_totalSpawnedCells;
    return true;
}

// With 5 cells spawned, 37 become ready and 27 are to drop; from 32 spawned on, the result is 0.
int CellBottle::DropAll() {
    _cellsInTheBottle = kDropAllReady - _spawnedCells;
    _fill = 1;
    const int toDrop = kDropAllCells - _spawnedCells;
    return toDrop > 0 ? toDrop : 0;
}

}  // namespace game
