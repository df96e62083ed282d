#pragma once

namespace game {

// The growing screen's cell bottle without its view: it fills by itself, makes cells ready one
// at a time, and counts the cells dropped.
class CellBottle {
public:
    static constexpr int _initialCellsCount = 0, _maxCellsCount = 40;
    static constexpr float _fillSpeed = 0.4f, _initialFill = 0;
    static constexpr float kTapFill = 0.34f;
    static constexpr int kFirstGameCells = 2;
    static constexpr int kDropAllReady = 42, kDropAllCells = 32;

    // Each time the screen opens; the very first game starts with two cells ready.
    void Open(bool houseHasAnimals);
    void Update(float deltaTime);
    // Takes a ready cell and counts it; with none ready, a tap speeds the bottle up instead.
    bool TakeCell();
    // A watched drop-all video: fills the bottle and tells how many cells to drop now.
    int DropAll();

    int CellsInTheBottle() const { return _cellsInTheBottle; }
    int SpawnedCells() const { return _spawnedCells; }
    int TotalSpawnedCells() const { return _totalSpawnedCells; }
    float Fill() const { return _fill; }

private:
    int _cellsInTheBottle = _initialCellsCount;
    int _spawnedCells = 0;
    int _totalSpawnedCells = 0;  // since the game started; not saved
    float _fill = _initialFill;
};

}  // namespace game
