#pragma once
#include <string>
#include <vector>

#include "core/math.h"
#include "core/tasks/timers.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object_ref.h"
#include "game/lab/cell_bottle.h"

namespace game {

class House;
class Grow;
struct GrowFormula;

// The growing screen: the cell bottle and its buttons over the play area, then the new egg's
// presentation with its coin reward and the multiplier wheel.
class PanelGrow : public engine::Behaviour {
public:
    static constexpr std::int32_t _rewardAmount = 200;
    static constexpr int kWheelSegments = 4;
    static constexpr float kWheelHandSpeed = 0.6f;  // sweeps of the whole wheel per second
    static constexpr float kFinishDelay = 2.3f, kShowEggDelay = 5.2f, kTutorialDelay = 0.75f;

    engine::Ref<House> house;
    engine::Ref<Grow> grow;

    void Bind();
    void Show();
    void Hide();
    bool IsOpen() const;
    void Update() override;
    void OnDestroy() override;

    void ShowGrowingUI();
    void ShowCollectAnimal(const GrowFormula* formula);
    void ShowEgg();
    bool SpawnCell();
    void OnSpawnAllCells();
    void OnCollect();
    void OnMultiply();
    void ShowMergeEffect(core::Vec3 at);

    // Where the hand stands, 0 (first segment's edge) to 1 (last's): a driver's hook.
    void SetWheelHand(float position);
    float WheelHand() const { return _wheelHand; }
    int WheelRewardMultiplier() const { return _wheelRewardMultiplier; }
    const CellBottle& Bottle() const { return _bottle; }
    bool IsPresenting() const;
    const GrowFormula* GrowFormulaShown() const { return _growFormula; }

private:
    void LayOutPlayArea();
    void After(float seconds, std::function<void()> fn);
    void CancelPresentation();
    void Finish();
    void ShowTutorial();
    void PlayButton();

    CellBottle _bottle;
    const GrowFormula* _growFormula = nullptr;
    int _wheelRewardMultiplier = 2;
    int _selectedWheelRewardMultiplier = 2;
    float _wheelHand = 0;
    int _wheelHandDirection = 1;
    std::string _wheelText;
    bool _finishing = false;  // collect or a watched multiply has paid: the other is ignored
    std::vector<core::Timers::TimerId> _presentation;
    std::vector<core::Timers::TimerId> _tutorial;
    engine::ObjectRef _houseCanvas;
};

}  // namespace game
