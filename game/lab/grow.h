#pragma once
#include <vector>

#include "core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object_ref.h"
#include "game/world/growing_animal.h"

namespace engine {
class Collider2D;
}

namespace game {

class House;
class PanelGrow;
struct GrowFormula;

// A cell on the growing screen: an early grow stage of the animal being grown.
class MergeStage : public GrowStage {};

// The growing screen's play area: cells fall under gravity between four walls; dragging one onto
// a cell of the same stage merges the two into one of the next stage, and the two eggs of the
// last merge complete the animal.
class Grow : public engine::Behaviour {
public:
    static constexpr int _interstitialOnMerge = 10;
    // Stages 0..3 are cells, 4 the egg; two eggs merged make the animal, so 32 cells grow one.
    static constexpr int kCellStages = 5;
    static constexpr float kGravity = -20;

    struct Area {
        float left = -4, right = 4, bottom = -6, top = 6;
    };

    engine::Ref<House> house;
    engine::Ref<PanelGrow> panelGrow;
    // Where the play area lies in the world, set when the screen lays itself out.
    Area area;
    float bannerBottom = 1e9f;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;

    void StartGrowingProcess(const GrowFormula* formula);
    // Nothing while no formula is being grown (after the last merge, a late tap drops nothing).
    void SpawnCell(core::Vec3 position);
    void SpawnAnimalAtStage(int stage, core::Vec3 position);
    void OnGrowingComplete();
    bool IsGrowing() const { return _formula != nullptr; }
    const GrowFormula* Formula() const { return _formula; }
    int MergeCounter() const { return _mergeCounter; }

    // The cells in the play area, in creation order.
    std::vector<MergeStage*> Cells() const;
    MergeStage* Selected() const { return _selected.Get(); }
    static float CellRadius(int stage);

private:
    MergeStage& MakeCell(int stage, core::Vec3 position);
    void Select(MergeStage* cell, core::Vec2 pointer);
    void Deselect();
    void TryMerge(MergeStage& dragged, engine::Collider2D& other);
    void LayWalls();
    void DestroyCells();

    const GrowFormula* _formula = nullptr;
    int _mergeCounter = 0;
    core::Vec2 _offset;
    engine::Ref<MergeStage> _selected;
    engine::ObjectRef _container;
    std::vector<engine::ObjectRef> _cells;
    std::vector<engine::ObjectRef> _walls;
};

}  // namespace game
