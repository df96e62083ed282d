#include "game/lab/panel_new_formula.h"

#include <algorithm>

#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tree.h"
#include "game/lab/lab_parts.h"
#include "game/lab/panel_formula.h"
#include "game/lab/panel_laboratory.h"
#include "game/services/ad_policy.h"
#include "game/services/analytics_manager.h"
#include "game/services/sound_player.h"
#include "game/world/house.h"

namespace game {
namespace {
constexpr float kHalfCell = NewFormulaBoard::kCellStep / 2;
constexpr float kGridWidth = NewFormulaBoard::kCellStep * NewFormulaBoard::kColumns;
constexpr float kMoveRate = 10;
constexpr float kFlyOutSoundDelay = 0.55f;

// Each kind of piece keeps its own picture; these are the board's own, drawn for it.
const char* PieceImage(NewFormulaElementType type) {
    switch (type) {
        case NewFormulaElementType::Candy:
            return "lab_piece_candy";
        case NewFormulaElementType::Diamond:
            return "lab_piece_diamond";
        case NewFormulaElementType::Star:
            return "lab_piece_star";
        case NewFormulaElementType::Music:
            return "lab_piece_music";
        case NewFormulaElementType::love:
            return "lab_piece_love";
        case NewFormulaElementType::Intelegance:
            return "lab_piece_intelligence";
        case NewFormulaElementType::Agi:
            return "lab_piece_agile";
        case NewFormulaElementType::Recipe:
            return "lab_piece_recipe";
    }
    return "lab_piece_candy";
}

engine::RectTransform* RectOf(engine::SceneObject* o) { return o ? o->GetComponent<engine::RectTransform>() : nullptr; }

void PlaceAt(engine::SceneObject& view, core::Vec2 boardPoint) {
    if (auto* r = RectOf(&view)) {
        r->anchorMin = r->anchorMax = {0, 0};
        r->anchoredPosition = boardPoint + core::Vec2{kHalfCell, kHalfCell};
    }
}
core::Vec2 BoardPointOf(engine::SceneObject& view) {
    auto* r = RectOf(&view);
    return r ? r->anchoredPosition - core::Vec2{kHalfCell, kHalfCell} : core::Vec2{};
}
}  // namespace

void PanelNewFormulaElement::OnPointerDown(const engine::UIPointerEvent& e) {
    if (PanelNewFormula* board = _board.Get()) board->Press(_pieceId, e.position);
}
void PanelNewFormulaElement::OnPointerHeld(const engine::UIPointerEvent& e) {
    if (PanelNewFormula* board = _board.Get()) board->Drag(e.position);
}
void PanelNewFormulaElement::OnDrag(const engine::UIPointerEvent& e) {
    if (PanelNewFormula* board = _board.Get()) board->Drag(e.position);
}
void PanelNewFormulaElement::OnPointerUp(const engine::UIPointerEvent&) {
    if (PanelNewFormula* board = _board.Get()) board->Release();
}
// A piece hidden while held stops being held.
void PanelNewFormulaElement::OnDisable() {
    if (PanelNewFormula* board = _board.Get(); board && board->Board().Held() == _pieceId) board->Release();
}

void PanelNewFormula::Bind() {
    engine::SceneObject& view = Object();
    OnButtonClick(view, "Content/CloseButton", [this] { OnClose(); });
    OnButtonClick(view, "CompletedPage/GrowNowButton", [this] { OnGrowNow(); });
    OnButtonClick(view, "CompletedPage/TripleCoinsButton", [this] { OnTripleCoins(); });
    OnButtonClick(view, "CompletedPage/DaycareButton", [this] { OnDaycare(); });
    OnButtonClick(view, "MessageBox/Box/OkButton", [this] {
        PlayButton();
        ShowPart(Object(), "MessageBox", false);
    });
    if (engine::SceneObject* grid = view.Find("Content/Grid"); grid && house)
        for (int cell = 0; cell < _board.CellCount(); ++cell) {
            engine::SceneObject& c = house->CreateView("NewFormulaCell", grid->Handle());
            c.SetName("Cell " + std::to_string(cell));
            PlaceAt(c, _board.CellPosition(cell));
            _cellViews.push_back(c.Handle());
        }
}

bool PanelNewFormula::IsOpen() const { return Object().ActiveSelf(); }

engine::SceneObject* PanelNewFormula::PieceView(int pieceId) const {
    auto it = _pieceViews.find(pieceId);
    return it == _pieceViews.end() ? nullptr : it->second.Get();
}

engine::SceneObject* PanelNewFormula::CellView(int cell) const {
    return cell >= 0 && cell < static_cast<int>(_cellViews.size()) ? _cellViews[static_cast<std::size_t>(cell)].Get()
                                                                   : nullptr;
}

void PanelNewFormula::PlayButton() {
    if (house && house->services.sounds) house->services.sounds->PlaySound(SoundType::GenericMenuButton1);
}

void PanelNewFormula::Show(const GrowFormula* formula) {
    _formula = formula;
    _rewarded = false;
    _board.Clear();
    _heldAt.reset();
    SyncPieces();
    if (formula) _board.SetUnlockData(formula->UnlockData);
    const bool first = house && house->UnlockedFormulas.size() == 1;
    if (first)
        _board.LayOutTutorial();
    else
        _board.LayOutRandom(GetEngine().GetRandom());
    ShowPart(Object(), "TutorialHand", first);
    ShowPart(Object(), "CompletedPage", false);
    ShowPart(Object(), "MessageBox", false);
    Object().SetActive(true);
    SyncPieces();
    if (engine::SceneObject* content = Object().Find("Content")) PopIn(*content);
    if (house && house->services.sounds) {
        ISoundPlayer& s = *house->services.sounds;
        s.PlaySound(SoundType::WindowPopsInOut);
        s.PlaySound(SoundType::Match3ScreenMusicLoop, true);
        s.StopSound(SoundType::GrowAreaMusicLoop);
        // Pieces fly in on both layouts, so both hear them.
        s.PlaySound(SoundType::Match3ItemsFlyOutOfBox, false, kFlyOutSoundDelay);
    }
}

void PanelNewFormula::Hide() {
    if (engine::SceneObject* content = Object().Find("Content")) GetEngine().Tweens().KillTweensOf(*content);
    ShowPart(Object(), "CompletedPage", false);
    _board.Clear();
    _heldAt.reset();
    SyncPieces();
    if (house && house->services.sounds) {
        house->services.sounds->StopSound(SoundType::CreatedFormulaBgAmbLoop);
        house->services.sounds->StopSound(SoundType::Match3ScreenMusicLoop);
    }
    Object().SetActive(false);
}

core::Vec2 PanelNewFormula::ScreenToBoard(core::Vec2 screen) const {
    engine::SceneObject* grid = Object().Find("Content/Grid");
    auto placement = grid ? engine::PlacementOf(*grid) : std::nullopt;
    if (!placement) return screen;
    const engine::Rect r = placement->ScreenRect();
    const float scale = r.width > 0 ? kGridWidth / r.width : 1;
    return (screen - core::Vec2{r.x, r.y}) * scale - core::Vec2{kHalfCell, kHalfCell};
}

void PanelNewFormula::Press(int pieceId, core::Vec2 screen) {
    engine::SceneObject* view = PieceView(pieceId);
    if (!view || !_board.Press(pieceId)) return;
    _grabOffset = ScreenToBoard(screen) - BoardPointOf(*view);
    _heldAt = BoardPointOf(*view);
    view->SetAsLastSibling();
    SyncPieces();
}

void PanelNewFormula::Drag(core::Vec2 screen) {
    if (_board.Held()) _heldAt = ScreenToBoard(screen) - _grabOffset;
}

void PanelNewFormula::Release() {
    if (!_board.Held() || !_heldAt) return;
    const int held = *_board.Held();
    auto result = _board.ReleaseHeld(*_heldAt);
    _heldAt.reset();
    if (result.merged) {
        if (house && house->services.sounds) {
            house->services.sounds->PlaySound(SoundType::Merge3ToFind);
            house->services.sounds->VibratePop();
        }
        if (result.produced && _board.tutorial)
            if (auto* hand = Object().Find("TutorialHand"))
                PlaceAt(*hand, _board.CellPosition(NewFormulaBoard::kTutorialSecondTarget));
    }
    SyncPieces();
    if (result.produced)
        if (engine::SceneObject* made = PieceView(result.produced->id)) PopIn(*made);
    if (result.unlocked) OnFormulaUnlocked();
    static_cast<void>(held);
}

void PanelNewFormula::SyncPieces() {
    for (auto it = _pieceViews.begin(); it != _pieceViews.end();) {
        if (!_board.FindPiece(it->first)) {
            if (engine::SceneObject* v = it->second.Get()) GetScene().Destroy(*v);
            it = _pieceViews.erase(it);
        } else {
            ++it;
        }
    }
    engine::SceneObject* grid = Object().Find("Content/Grid");
    if (!grid || !house) return;
    for (const auto& piece : _board.Pieces()) {
        if (_pieceViews.count(piece.id)) continue;
        engine::SceneObject& view = house->CreateView("NewFormulaPiece", grid->Handle());
        view.SetName("Piece " + std::to_string(piece.id));
        view.AddComponent<PanelNewFormulaElement>(engine::MakeRef(this), piece.id);
        SetPartImage(view, "Icon", PieceImage(piece.type));
        PlaceAt(view, _board.CellPosition(piece.cell));
        _pieceViews[piece.id] = view.Handle();
    }
}

void PanelNewFormula::Update() {
    if (!IsOpen()) return;
    const float k = std::clamp(kMoveRate * GetEngine().GetClock().DeltaTime(), 0.0f, 1.0f);
    const auto held = _board.Held();
    std::vector<int> group;
    if (held && _heldAt) group = _board.GetConnectedElements(*_heldAt);
    if (group.size() < 3) group.clear();
    for (const auto& piece : _board.Pieces()) {
        engine::SceneObject* view = PieceView(piece.id);
        if (!view) continue;
        const core::Vec2 at = BoardPointOf(*view);
        core::Vec2 to;
        if (held == piece.id && _heldAt) {
            to = *_heldAt;
        } else {
            to = _board.CellPosition(piece.cell);
            // The pieces a release would merge lean towards the held one.
            if (std::find(group.begin(), group.end(), piece.id) != group.end() && _heldAt) to = (to + *_heldAt) * 0.5f;
        }
        PlaceAt(*view, at + (to - at) * k);
    }
    if (engine::SceneObject* hand = Object().Find("TutorialHand"); hand && hand->ActiveSelf() && !_board.completed) {
        for (const auto& piece : _board.Pieces())
            if (piece.tutorialTargetCell >= 0 && piece.cell >= 0)
                if (engine::SceneObject* v = PieceView(piece.id); v && !held) PlaceAt(*hand, BoardPointOf(*v));
    }
}

void PanelNewFormula::OnFormulaUnlocked() {
    if (!house || !_formula) return;
    // Only once, whatever the board does after: a second unlock would list the formula twice.
    const bool already = std::find(house->UnlockedFormulas.begin(), house->UnlockedFormulas.end(), _formula) !=
                         house->UnlockedFormulas.end();
    if (already) return;
    house->UnlockedFormulas.push_back(_formula);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance(GetScene()))
        analytics->LogFormulaUnlocked(_formula->Name());
    if (engine::SceneObject* page = Object().Find("CompletedPage")) {
        page->SetActive(true);
        if (engine::SceneObject* card = page->Find("Formula")) SetupFormulaCard(*card, _formula, *house);
        for (const char* b : {"DaycareButton", "GrowNowButton", "TripleCoinsButton"}) ShowPart(*page, b, false);
        engine::TweenRunner& tweens = GetEngine().Tweens();
        page->SetLocalScale({0, 0, 1});
        tweens.Sequence()
            .Append(tweens.Scale(*page, {1.2f, 1.2f, 1}, 1))
            .Append(tweens.Scale(*page, {1, 1, 1}, 0.5f))
            .AppendCallback([this] {
                if (engine::SceneObject* p = Object().Find("CompletedPage"))
                    for (const char* b : {"GrowNowButton", "TripleCoinsButton"}) ShowPart(*p, b, true);
            });
    }
    house->RemoveCurrency(CurrencyType::Energy, kEnergyPrice, CurrencySinks::normal_formula);
    ShowPart(Object(), "TutorialHand", false);
    if (house->services.sounds) {
        house->services.sounds->PlaySound(SoundType::NewFormulaUnlocked);
        house->services.sounds->PlaySound(SoundType::CreatedFormulaBgAmbLoop, true);
    }
}

void PanelNewFormula::Rewarded(int coins, CurrencySources source, bool interstitial) {
    if (!house || _rewarded) return;
    const GrowFormula* formula = house->UnlockedFormulas.empty() ? nullptr : house->UnlockedFormulas.back();
    if (!formula) return;
    _rewarded = true;
    Hide();
    if (panelFormula && panelFormula->IsOpen()) panelFormula->Hide();
    if (panelLaboratory) {
        panelLaboratory->SetSelectedFormula(formula);
        panelLaboratory->ShowRecipeArrow(false);
        panelLaboratory->Show();
    }
    house->AddCurrency(CurrencyType::Coins, coins, source, {CurrencyAnimationType::Pop, {}, 3});
    if (interstitial && house->services.ads) house->services.ads->ShowInterstitial(AdSource::CollectNewFormula);
}

void PanelNewFormula::OnGrowNow() {
    PlayButton();
    if (!house || house->UnlockedFormulas.empty()) return;
    const FormulaRarity rarity = house->UnlockedFormulas.back()->Rarity;
    if (!house->GetFreeNest(rarity)) {
        ShowMessage(PanelFormula::NoFreeNestMessage(rarity));
        return;
    }
    Rewarded(kRewardCoins, CurrencySources::new_formula, true);
}

void PanelNewFormula::OnTripleCoins() {
    PlayButton();
    if (!house || house->UnlockedFormulas.empty()) return;
    const FormulaRarity rarity = house->UnlockedFormulas.back()->Rarity;
    // Asked before the video, so that a watched video always pays.
    if (!house->GetFreeNest(rarity)) {
        ShowMessage(PanelFormula::NoFreeNestMessage(rarity));
        return;
    }
    if (house->services.ads)
        house->services.ads->ShowRewardedVideo(
            AdSource::MultiplyNewFormulaReward,
            [this] { Rewarded(kTripleRewardCoins, CurrencySources::new_formula_multiply, false); },
            "Watch a video to multiply reward!", false);
}

void PanelNewFormula::OnDaycare() {
    Hide();
    if (panelLaboratory && panelLaboratory->IsOpen()) panelLaboratory->Hide();
    // As the book's close: the house screen, the banner and the house's music come back.
    if (panelFormula) panelFormula->Close();
    if (house) house->ShowHouse();
}

void PanelNewFormula::ShowMessage(const std::string& text) {
    ShowPart(Object(), "MessageBox", true);
    SetPartText(Object(), "MessageBox/Box/Text", text);
}

void PanelNewFormula::OnClose() {
    PlayButton();
    Hide();
    if (panelFormula) panelFormula->MakeVisible();
}

}  // namespace game
