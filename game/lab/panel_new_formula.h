#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/scene/behaviour.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/pointer_handler.h"
#include "game/lab/new_formula_board.h"
#include "game/services/game_analytics.h"

namespace game {

class House;
class PanelFormula;
class PanelLaboratory;
class PanelNewFormula;

// A piece's view: it takes the press and the drag and hands them to the board.
class PanelNewFormulaElement : public engine::Behaviour, public engine::IPointerHandler {
public:
    PanelNewFormulaElement(engine::Ref<PanelNewFormula> board, int pieceId)
        : _board(std::move(board)), _pieceId(pieceId) {}
    int PieceId() const { return _pieceId; }
    bool TakesDrag() const override { return true; }
    void OnPointerDown(const engine::UIPointerEvent& e) override;
    void OnPointerHeld(const engine::UIPointerEvent& e) override;
    void OnDrag(const engine::UIPointerEvent& e) override;
    void OnPointerUp(const engine::UIPointerEvent& e) override;
    void OnDisable() override;

private:
    engine::Ref<PanelNewFormula> _board;  // the scene may tear the board down before its pieces
    int _pieceId;
};

// The discovery board: the pieces of a formula's `UnlockData` on a grid; three recipes merged
// unlock the formula, paid with 5 energy.
class PanelNewFormula : public engine::Behaviour {
public:
    static constexpr int kEnergyPrice = 5;
    static constexpr int kRewardCoins = 200, kTripleRewardCoins = 600;
    // A laid-out piece waits in the box, rises to above its cell and drops in; it cannot be taken
    // meanwhile.
    static constexpr float kFlyInWait = 0.5f, kFlyInRise = 0.5f, kFlyInDrop = 0.2f;
    static constexpr float kFlyInSeconds = kFlyInWait + kFlyInRise + kFlyInDrop;

    engine::Ref<House> house;
    engine::Ref<PanelFormula> panelFormula;
    engine::Ref<PanelLaboratory> panelLaboratory;

    void Bind();
    void Show(const GrowFormula* formula);
    void Hide();
    bool IsOpen() const;
    void Update() override;

    void OnFormulaUnlocked();
    void OnGrowNow();
    void OnTripleCoins();
    void OnDaycare();
    void OnClose();
    void ShowMessage(const std::string& text);

    const NewFormulaBoard& Board() const { return _board; }
    bool IsFlyingIn(int pieceId) const { return _flyIn.count(pieceId) > 0; }
    // How much larger the board is drawn on this screen: 1 on a tall phone, 1.1 on a 3:4 tablet
    // (as far as the canvas's height allows).
    float PanelScale() const { return _panelScale; }
    // "Part1" while the hand shows the first move of the first discovery, "Part2" after its
    // first merge, "" while it is hidden.
    const std::string& TutorialHandState() const { return _handState; }
    const GrowFormula* Formula() const { return _formula; }
    // A piece's view, for a script's drag; and a cell's, for where to drop.
    engine::SceneObject* PieceView(int pieceId) const;
    engine::SceneObject* CellView(int cell) const;

    // From the pieces' views, in screen pixels.
    void Press(int pieceId, core::Vec2 screen);
    void Drag(core::Vec2 screen);
    void Release();

private:
    core::Vec2 ScreenToBoard(core::Vec2 screen) const;
    core::Vec2 InBoxPoint() const;
    void SyncPieces();
    void FlyIn(float dt);
    void UpdateTutorialHand(float dt);
    void SetTutorialHand(const std::string& state);
    // The cell the hand leads to glows; the other cells keep their own colour.
    void MarkTutorialTarget(int cell, float glow);
    // A faint copy of the guided piece that the hand carries along its move.
    engine::SceneObject* TutorialGhost(NewFormulaElementType type);
    void ShowMergeEffect(int cell);
    void RemoveMergeEffects();
    void Rewarded(int coins, CurrencySources source, bool interstitial);
    void PlayButton();

    NewFormulaBoard _board;
    const GrowFormula* _formula = nullptr;
    std::map<int, engine::ObjectRef> _pieceViews;
    std::vector<engine::ObjectRef> _cellViews;
    std::map<int, float> _flyIn;  // seconds into each flying piece's fly-in
    core::Vec2 _inBox;
    std::vector<engine::ObjectRef> _effects;
    float _panelScale = 1;
    std::string _handState;
    float _handTime = 0;
    int _markedCell = -1;
    core::Color _cellColour;
    engine::ObjectRef _ghost;
    NewFormulaElementType _ghostType = NewFormulaElementType::Candy;
    std::optional<core::Vec2> _heldAt;
    core::Vec2 _grabOffset;
    bool _rewarded = false;
};

}  // namespace game
