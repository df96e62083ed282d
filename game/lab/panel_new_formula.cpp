/*
 * Runs the merging board on which a new formula is found: pieces fly in, are dragged and merged,
 * and an unlock leads to a completed page with its reward. NewFormulaBoard holds the rules and the
 * pieces; this code mirrors them as views, keyed by piece id, and eases the views towards their
 * cells. Pointer events go from each piece through Press, Drag and Release. SyncPieces must follow
 * each change to the board's pieces so that the views match. Show resets the state for one game,
 * and Rewarded pays at most once for it before handing over to the laboratory.
 */
#include "game/lab/panel_new_formula.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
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
// Board points name a cell's top-left corner while views are placed half a cell further in, so
// this shift appears in each conversion between the two.
constexpr float kHalfCell = NewFormulaBoard::kCellStep / 2;
constexpr float kGridWidth = NewFormulaBoard::kCellStep * NewFormulaBoard::kColumns;
// Share of the remaining way covered per second: at 60 frames a second a piece closes a sixth of
// its gap each frame.
constexpr float kMoveRate = 10;
constexpr float kFlyOutSoundDelay = 0.55f;
constexpr float kFlyInRiseHeight = 100;  // board units (canvas pixels) above the cell
// The board's size by the screen's shape: 1 at 0.46205357 (a tall phone), 1.1 at 0.75 (3:4).
constexpr float kTallAspect = 0.46205357f, kAspectSpan = 0.28794643f, kAspectGrowth = 0.1f;
constexpr int kMergeEffectOrder = 150;  // over the lab's canvas (100)
constexpr float kHandCycleSeconds = 2.2f;
const core::Vec2 kHandFingertip{40, 70};  // from the hand picture's centre to its fingertip, flipped

core::Vec2 Mix(core::Vec2 a, core::Vec2 b, float t) { return a + (b - a) * t; }
// Fast start, slow end: half the time covers 0.75 of the way.
float EaseOut(float t) { return 1 - (1 - t) * (1 - t); }
// Slow at both ends: a quarter of the time covers about 0.16 of the way, half the time exactly
// half.
float EaseInOut(float t) { return t * t * (3 - 2 * t); }

// Each kind of piece keeps its own picture; these are the board's own, drawn for it.
const char* PieceImage(NewFormulaElementType type) {
    // There is no default case, so a compiler can warn when a new kind lacks a picture. A value
    // outside the list falls through to candy.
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

// Sets the anchors on each call, since anchoredPosition counts from the grid's corner only with
// them at 0.
void PlaceAt(engine::SceneObject& view, core::Vec2 boardPoint) {
    if (auto* r = RectOf(&view)) {
        r->anchorMin = r->anchorMax = {0, 0};
        r->anchoredPosition = boardPoint + core::Vec2{kHalfCell, kHalfCell};
    }
}
// Must stay the exact inverse of PlaceAt: Update reads a position with this and writes it back
// with the other each frame, so any difference would make resting pieces creep.
core::Vec2 BoardPointOf(engine::SceneObject& view) {
    auto* r = RectOf(&view);
    return r ? r->anchoredPosition - core::Vec2{kHalfCell, kHalfCell} : core::Vec2{};
}
}  // namespace

// Only reports the press. The board may refuse it, and then the later drag and release calls find
// nothing held and do nothing.
void PanelNewFormulaElement::OnPointerDown(const engine::UIPointerEvent& e) {
    if (PanelNewFormula* board = _board.Get()) board->Press(_pieceId, e.position);
}
// This and OnDrag both feed Drag, which overwrites the held position, so two reports of the same
// point change nothing.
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
    // The id is compared so that another piece's removal, as in a merge, does not drop the one in
    // the player's hand.
    if (PanelNewFormula* board = _board.Get(); board && board->Board().Held() == _pieceId) board->Release();
}

void PanelNewFormula::Bind() {
    engine::SceneObject& view = Object();
    _panelScale = (GetEngine().GetScreen().Aspect() - kTallAspect) / kAspectSpan * kAspectGrowth + 1;
    // Never taller than the canvas it is drawn on (it keeps its width, so a wide screen is a short one).
    if (engine::SceneObject* content = view.Find("Content")) {
        auto board = engine::PlacementOf(*content);
        auto screen = engine::PlacementOf(view);
        if (board && screen && board->rect.height > 0)
            _panelScale = std::min(_panelScale, 0.98f * screen->rect.height / board->rect.height);
    }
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
            // Remembered so that MarkTutorialTarget can give a marked cell its own colour back.
            if (auto* image = c.GetComponent<engine::UIImage>()) _cellColour = image->color;
            // The index in _cellViews is the cell's number, which CellView relies on, so cells
            // must be added in order.
            _cellViews.push_back(c.Handle());
        }
}

bool PanelNewFormula::IsOpen() const { return Object().ActiveSelf(); }

engine::SceneObject* PanelNewFormula::PieceView(int pieceId) const {
    // Null both for an unknown id and for a view that is already gone.
    auto it = _pieceViews.find(pieceId);
    return it == _pieceViews.end() ? nullptr : it->second.Get();
}

engine::SceneObject* PanelNewFormula::CellView(int cell) const {
    // Out-of-range numbers give null, which lets -1 stand for no cell in MarkTutorialTarget.
    return cell >= 0 && cell < static_cast<int>(_cellViews.size()) ? _cellViews[static_cast<std::size_t>(cell)].Get()
                                                                   : nullptr;
}

void PanelNewFormula::PlayButton() {
    if (house && house->services.sounds) house->services.sounds->PlaySound(SoundType::GenericMenuButton1);
}

// Starts a new game. The old board is emptied and synced first, so that no view of the last game
// is left to be matched with a new piece. The formula is kept as a bare pointer and must outlive
// the game.
void PanelNewFormula::Show(const GrowFormula* formula) {
    _formula = formula;
    _rewarded = false;
    _board.Clear();
    _heldAt.reset();
    SyncPieces();
    if (formula) _board.SetUnlockData(formula->UnlockData);
    // The guided layout is for the player who has exactly one formula unlocked; everybody else
    // gets a random board.
    const bool first = house && house->UnlockedFormulas.size() == 1;
    if (first)
        _board.LayOutTutorial();
    else
        _board.LayOutRandom(GetEngine().GetRandom());
    SetTutorialHand(first ? "Part1" : "");
    ShowPart(Object(), "CompletedPage", false);
    ShowPart(Object(), "MessageBox", false);
    Object().SetActive(true);
    // Makes the views of the new pieces, at their cells for now.
    SyncPieces();
    // Every laid-out piece flies in from the box, on both layouts.
    _inBox = InBoxPoint();
    // All pieces start at time 0 and share the same steps, so they land together.
    _flyIn.clear();
    for (const auto& piece : _board.Pieces()) _flyIn[piece.id] = 0;
    // Puts the new views in the box at scale 0 right away; otherwise they could be seen resting in
    // their cells before the first Update.
    FlyIn(0);
    if (engine::SceneObject* content = Object().Find("Content")) PopIn(*content, _panelScale);
    if (house && house->services.sounds) {
        ISoundPlayer& s = *house->services.sounds;
        s.PlaySound(SoundType::WindowPopsInOut);
        s.PlaySound(SoundType::Match3ScreenMusicLoop, true);
        // The growing area's music gives way to this screen's loop, which Hide stops.
        s.StopSound(SoundType::GrowAreaMusicLoop);
        // Pieces fly in on both layouts, so both hear them.
        s.PlaySound(SoundType::Match3ItemsFlyOutOfBox, false, kFlyOutSoundDelay);
    }
}

void PanelNewFormula::Hide() {
    // The pop-in may still be running, and would go on scaling the board after it is closed.
    if (engine::SceneObject* content = Object().Find("Content")) GetEngine().Tweens().KillTweensOf(*content);
    ShowPart(Object(), "CompletedPage", false);
    // Board, held position and fly-in times are cleared before SyncPieces destroys the views, so a
    // view's OnDisable that reaches Release finds no held position and returns.
    _board.Clear();
    _heldAt.reset();
    _flyIn.clear();
    SyncPieces();
    RemoveMergeEffects();
    SetTutorialHand("");
    if (house && house->services.sounds) {
        // This loop is started in OnFormulaUnlocked, and stopping it here covers each way out of
        // the completed page.
        house->services.sounds->StopSound(SoundType::CreatedFormulaBgAmbLoop);
        house->services.sounds->StopSound(SoundType::Match3ScreenMusicLoop);
    }
    Object().SetActive(false);
}

// Measures the grid as drawn, so the panel's scale is already included. A grid drawn at half its
// board width gives a factor of 2, and 10 screen pixels become 20 board units. Without a grid the
// point comes back unchanged.
core::Vec2 PanelNewFormula::ScreenToBoard(core::Vec2 screen) const {
    engine::SceneObject* grid = Object().Find("Content/Grid");
    auto placement = grid ? engine::PlacementOf(*grid) : std::nullopt;
    if (!placement) return screen;
    const engine::Rect r = placement->ScreenRect();
    const float scale = r.width > 0 ? kGridWidth / r.width : 1;
    return (screen - core::Vec2{r.x, r.y}) * scale - core::Vec2{kHalfCell, kHalfCell};
}

// Where the pieces come out, as a board point. If the box or grid is missing, the fallback is the
// middle of the row just below the grid.
core::Vec2 PanelNewFormula::InBoxPoint() const {
    engine::SceneObject* grid = Object().Find("Content/Grid");
    engine::SceneObject* box = Object().Find("Content/InBoxSpawnPos");
    auto g = grid ? engine::PlacementOf(*grid) : std::nullopt;
    auto b = box ? engine::PlacementOf(*box) : std::nullopt;
    // Siblings: their rectangles share the board's body's canvas pixels, which are board units.
    if (!g || !b) return {kGridWidth / 2 - kHalfCell, NewFormulaBoard::kCellStep * NewFormulaBoard::kRows};
    return b->rect.Center() - core::Vec2{g->rect.x, g->rect.y} - core::Vec2{kHalfCell, kHalfCell};
}

void PanelNewFormula::Press(int pieceId, core::Vec2 screen) {
    engine::SceneObject* view = PieceView(pieceId);
    // Pieces still flying in cannot be grabbed, because FlyIn sets their position each frame. The
    // board is asked last, since its Press changes what is held.
    if (!view || IsFlyingIn(pieceId) || !_board.Press(pieceId)) return;
    // Keeps the piece from jumping to the finger. Grabbed at (130, 90) with the piece at (100,
    // 80), the offset is (30, 10), so a finger at (230, 190) puts the piece at (200, 180).
    _grabOffset = ScreenToBoard(screen) - BoardPointOf(*view);
    _heldAt = BoardPointOf(*view);
    view->SetAsLastSibling();
    // Raising the piece put it over the tutorial hand; this call ends by putting the hand back on
    // top.
    SyncPieces();
}

void PanelNewFormula::Drag(core::Vec2 screen) {
    // Changes only the goal; Update moves the view there, so the piece trails the finger a little.
    if (_board.Held()) _heldAt = ScreenToBoard(screen) - _grabOffset;
}

// Gives the held piece to the board, which decides between a merge and a plain move, and then
// shows the outcome. Without a held piece it does nothing, so a repeated release is ignored.
void PanelNewFormula::Release() {
    if (!_board.Held() || !_heldAt) return;
    const int held = *_board.Held();
    auto result = _board.ReleaseHeld(*_heldAt);
    // Reset before SyncPieces, which may destroy the held piece's view: its OnDisable can then
    // call Release again without a second drop.
    _heldAt.reset();
    if (result.merged) {
        if (house && house->services.sounds) {
            house->services.sounds->PlaySound(SoundType::Merge3ToFind);
            house->services.sounds->VibratePop();
        }
        // Only while the hand is in use, so a later merge does not bring back a hand that was put
        // away.
        if (result.produced && _board.tutorial && !_handState.empty()) SetTutorialHand("Part2");
    }
    // Must come before the pop below, as the produced piece has no view until now.
    SyncPieces();
    if (result.produced) {
        if (engine::SceneObject* made = PieceView(result.produced->id)) PopIn(*made);
        ShowMergeEffect(result.produced->cell);
    }
    // Comes after the hand's step to Part2, because the unlock puts the hand away for good.
    if (result.unlocked) OnFormulaUnlocked();
    static_cast<void>(held);
}

// Removes views whose piece is gone and makes the missing ones. Existing views are not moved here:
// Update eases them to their cells. Without a grid or house only the removal is done.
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
        // Forwards the view's pointer events to this board with the piece's id. The tutorial ghost
        // uses the same view without it, and so cannot be dragged.
        view.AddComponent<PanelNewFormulaElement>(engine::MakeRef(this), piece.id);
        SetPartImage(view, "Icon", PieceImage(piece.type));
        PlaceAt(view, _board.CellPosition(piece.cell));
        _pieceViews[piece.id] = view.Handle();
    }
    // The hand points over the pieces.
    if (engine::SceneObject* hand = grid->Find("TutorialHand")) hand->SetAsLastSibling();
}

// Moves each new piece along its path: a wait in the box, a rise to above its cell, then a drop
// into it. A piece leaves _flyIn when it lands, and from then on Update moves it and the player
// may grab it.
void PanelNewFormula::FlyIn(float dt) {
    for (auto it = _flyIn.begin(); it != _flyIn.end();) {
        const NewFormulaBoard::Piece* piece = _board.FindPiece(it->first);
        engine::SceneObject* view = PieceView(it->first);
        // A piece that was merged away, has lost its view or stands in no cell has nowhere to
        // land, so its entry is dropped.
        if (!piece || !view || piece->cell < 0) {
            it = _flyIn.erase(it);
            continue;
        }
        const float t = it->second += dt;
        const core::Vec2 cell = _board.CellPosition(piece->cell);
        const core::Vec2 above = cell - core::Vec2{0, kFlyInRiseHeight};  // board y runs down
        core::Vec2 at = _inBox;
        // The phases are tested from the last to the first, so each needs only its starting time.
        if (t >= kFlyInSeconds)
            at = cell;
        else if (t >= kFlyInWait + kFlyInRise)
            at = Mix(above, cell, EaseInOut((t - kFlyInWait - kFlyInRise) / kFlyInDrop));
        else if (t >= kFlyInWait)
            at = Mix(_inBox, above, EaseOut((t - kFlyInWait) / kFlyInRise));
        // Grows to 1.2 from 0.45 s to 0.85 s, and settles to 1 by 1.05 s.
        const float scale = t < 0.45f   ? 0
                            : t < 0.85f ? 1.2f * (t - 0.45f) / 0.4f
                            : t < 1.05f ? 1.2f - 0.2f * (t - 0.85f) / 0.2f
                                        : 1;
        PlaceAt(*view, at);
        // At 0.65 s the scale is 0.6, halfway to the peak, and at 0.95 s it is 1.1, halfway back.
        view->SetLocalScale({scale, scale, 1});
        if (t >= kFlyInSeconds)
            it = _flyIn.erase(it);
        else
            ++it;
    }
}

// Only empty or not empty matters to the drawing here: the move shown comes from the target cells
// of the board's pieces, not from the state's text.
void PanelNewFormula::SetTutorialHand(const std::string& state) {
    _handState = state;
    _handTime = 0;
    ShowPart(Object(), "Content/Grid/TutorialHand", !state.empty());
    if (state.empty()) {
        // UpdateTutorialHand returns early once the state is empty, so the marked cell and the
        // ghost must be put back here.
        MarkTutorialTarget(-1, 0);
        if (engine::SceneObject* ghost = _ghost.Get()) ghost->SetActive(false);
    }
}

void PanelNewFormula::MarkTutorialTarget(int cell, float glow) {
    // Called each frame with the same cell while the hand shows, so the old cell is restored only
    // when the target changes.
    if (_markedCell != cell)
        if (engine::SceneObject* old = CellView(_markedCell)) {
            if (auto* image = old->GetComponent<engine::UIImage>()) image->color = _cellColour;
            old->SetLocalScale({1, 1, 1});
        }
    _markedCell = cell;
    engine::SceneObject* view = CellView(cell);
    auto* image = view ? view->GetComponent<engine::UIImage>() : nullptr;
    // Cell -1 ends here, after the old mark has been removed.
    if (!image) return;
    // A warm yellow that breathes, and swells a little with it.
    image->color = core::Color{1.0f, 0.8f, 0.2f, 0.7f + 0.3f * glow};
    // A glow of 0 to 1 takes the size from 1 to 1.08 and the opacity from 0.7 to 1.
    const float scale = 1 + 0.08f * glow;
    view->SetLocalScale({scale, scale, 1});
}

engine::SceneObject* PanelNewFormula::TutorialGhost(NewFormulaElementType type) {
    engine::SceneObject* grid = Object().Find("Content/Grid");
    if (!grid || !house) return nullptr;
    // One ghost is made on first need and reused. It is not in _pieceViews, so SyncPieces does not
    // remove it, and its picture is changed only for another kind.
    if (!_ghost.Get()) {
        engine::SceneObject& ghost = house->CreateView("NewFormulaPiece", grid->Handle());
        ghost.SetName("TutorialGhost");
        // The ghost lies over the piece that the player should grab, and must let the press
        // through.
        if (auto* image = ghost.GetComponent<engine::UIImage>()) image->raycastTarget = false;
        _ghost = ghost.Handle();
        _ghostType = type;
        SetPartImage(ghost, "Icon", PieceImage(type));
    } else if (_ghostType != type) {
        _ghostType = type;
        SetPartImage(*_ghost.Get(), "Icon", PieceImage(type));
    }
    return _ghost.Get();
}

// The hand shows the move to make: from the piece that may move to the one cell it may go to,
// over and over, once the pieces have landed.
void PanelNewFormula::UpdateTutorialHand(float dt) {
    engine::SceneObject* hand = Object().Find("Content/Grid/TutorialHand");
    if (!hand || _handState.empty()) return;
    const NewFormulaBoard::Piece* guided = nullptr;
    // If several pieces have a target, the last one in the board's order is shown.
    for (const auto& piece : _board.Pieces())
        if (piece.tutorialTargetCell >= 0 && piece.cell >= 0) guided = &piece;
    // The hand gives way while the player holds a piece, and comes back if the release leaves a
    // move to show.
    const bool shows = guided && _flyIn.empty() && !_board.Held() && !_board.completed;
    hand->SetActive(shows);
    // While hidden, only an existing ghost is fetched, so none is made just to be switched off.
    engine::SceneObject* ghost = shows ? TutorialGhost(guided->type) : _ghost.Get();
    if (!shows) {
        // The next showing then starts with the press instead of in mid-glide.
        _handTime = 0;
        MarkTutorialTarget(-1, 0);
        if (ghost) ghost->SetActive(false);
        return;
    }
    _handTime = std::fmod(_handTime + dt, kHandCycleSeconds);
    // Press (0.3 s), glide (1 s), lift (0.3 s), and a pause before the next time.
    const float glide = std::clamp((_handTime - 0.3f) / 1.0f, 0.0f, 1.0f);
    // Both ends are read each frame, so the path follows the board if the guided piece or its
    // target changes.
    const core::Vec2 from = _board.CellPosition(guided->cell);
    const core::Vec2 to = _board.CellPosition(guided->tutorialTargetCell);
    // The glide runs from 0.3 s to 1.3 s of the cycle; at 0.8 s the hand is halfway.
    const core::Vec2 at = Mix(from, to, EaseInOut(glide));
    // The shift puts the fingertip, not the picture's centre, on the middle of the piece.
    PlaceAt(*hand, at + kHandFingertip);
    // The press starts 0.1 s before the glide and ends 0.2 s after it, so the ghost is seen
    // resting at both ends.
    const bool pressed = _handTime >= 0.2f && _handTime < 1.5f;
    const float scale = pressed ? 0.85f : 1.0f;
    hand->SetLocalScale({scale, scale, 1});
    // One full sine wave per hand cycle, so the glow does not jump when the time wraps: it peaks
    // at 0.55 s and is lowest at 1.65 s.
    MarkTutorialTarget(guided->tutorialTargetCell, 0.5f + 0.5f * std::sin(_handTime / kHandCycleSeconds * 6.2831853f));
    // While the finger is down it carries a faint copy of the piece, under the hand.
    if (ghost) {
        ghost->SetActive(pressed);
        PlaceAt(*ghost, at);
        if (auto* icon = ghost->Find("Icon"))
            if (auto* image = icon->GetComponent<engine::UIImage>()) image->color.a = 0.7f;
        // The order matters: the ghost goes over the pieces first, then the hand over the ghost.
        ghost->SetAsLastSibling();
        hand->SetAsLastSibling();
    }
}

void PanelNewFormula::ShowMergeEffect(int cell) {
    engine::SceneObject* cellView = CellView(cell);
    const engine::Camera* camera = GetScene().MainCamera();
    auto placement = cellView ? engine::PlacementOf(*cellView) : std::nullopt;
    if (!house || !placement || !camera) return;
    // The effect lives in the world and the cell on the canvas, so the cell's centre on screen is
    // converted through the camera.
    const core::Vec3 at = camera->ScreenToWorld(placement->ScreenRect().Center());
    engine::ObjectRef effect = house->CreateEffect("mergeFormulaElementsParticle", at, kMergeEffectOrder, &Object());
    // Effects that have ended by themselves leave empty handles, which are dropped here so that
    // the list does not grow with each merge.
    std::erase_if(_effects, [](const engine::ObjectRef& e) { return !e.Get(); });
    if (effect.Get()) _effects.push_back(effect);
}

// Called on Hide, so that running effects do not outlast the board.
void PanelNewFormula::RemoveMergeEffects() {
    for (auto& ref : _effects)
        if (engine::SceneObject* e = ref.Get()) GetScene().Destroy(*e);
    _effects.clear();
}

void PanelNewFormula::Update() {
    if (!IsOpen()) return;
    const float k = std::clamp(kMoveRate * GetEngine().GetClock().DeltaTime(), 0.0f, 1.0f);
    const auto held = _board.Held();
    std::vector<int> group;
    if (held && _heldAt) group = _board.GetConnectedElements(*_heldAt);
    // Fewer than three connected pieces make no merge, so none of them should lean.
    if (group.size() < 3) group.clear();
    // Runs before the loop, so a piece that lands in this frame is already handled as a resting
    // one.
    FlyIn(GetEngine().GetClock().DeltaTime());
    for (const auto& piece : _board.Pieces()) {
        engine::SceneObject* view = PieceView(piece.id);
        // FlyIn owns the position of a flying piece; easing it here as well would pull it off its
        // path.
        if (!view || IsFlyingIn(piece.id)) continue;
        const core::Vec2 at = BoardPointOf(*view);
        core::Vec2 to;
        if (held == piece.id && _heldAt) {
            to = *_heldAt;
        } else {
            // A piece outside the merge group heads for its cell, which also brings a dropped one
            // home. One in the group aims halfway: from a cell at (200, 0) towards a held piece at
            // (100, 0) it goes to (150, 0).
            to = _board.CellPosition(piece.cell);
            // The pieces a release would merge lean towards the held one.
            if (std::find(group.begin(), group.end(), piece.id) != group.end() && _heldAt) to = (to + *_heldAt) * 0.5f;
        }
        PlaceAt(*view, at + (to - at) * k);
    }
    // After FlyIn, so the hand can appear in the very frame in which the last piece lands.
    UpdateTutorialHand(GetEngine().GetClock().DeltaTime());
}

void PanelNewFormula::OnFormulaUnlocked() {
    if (!house || !_formula) return;
    // Only once, whatever the board does after: a second unlock would list the formula twice.
    const bool already = std::find(house->UnlockedFormulas.begin(), house->UnlockedFormulas.end(), _formula) !=
                         house->UnlockedFormulas.end();
    if (already) return;
    // Appended last on purpose: Rewarded, OnGrowNow and OnTripleCoins take the new formula from
    // the back of this list.
    house->UnlockedFormulas.push_back(_formula);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance(GetScene()))
        analytics->LogFormulaUnlocked(_formula->Name());
    if (engine::SceneObject* page = Object().Find("CompletedPage")) {
        page->SetActive(true);
        if (engine::SceneObject* card = page->Find("Formula")) SetupFormulaCard(*card, _formula, *house);
        // The buttons stay hidden while the page pops in, so no reward can be chosen in
        // mid-animation. The callback after 1.5 s brings back two of them; DaycareButton stays
        // hidden.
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
    // The energy is charged on the unlock, not on opening the board, and the check for an earlier
    // unlock above keeps it to one charge per formula.
    house->RemoveCurrency(CurrencyType::Energy, kEnergyPrice, CurrencySinks::normal_formula);
    SetTutorialHand("");
    if (house->services.sounds) {
        house->services.sounds->PlaySound(SoundType::NewFormulaUnlocked);
        house->services.sounds->PlaySound(SoundType::CreatedFormulaBgAmbLoop, true);
    }
}

// Pays the coins and moves on to the laboratory with the new formula chosen. The _rewarded flag
// lets one payment through per Show, whichever button or video callback comes first.
void PanelNewFormula::Rewarded(int coins, CurrencySources source, bool interstitial) {
    if (!house || _rewarded) return;
    const GrowFormula* formula = house->UnlockedFormulas.empty() ? nullptr : house->UnlockedFormulas.back();
    if (!formula) return;
    _rewarded = true;
    Hide();
    if (panelFormula && panelFormula->IsOpen()) panelFormula->Hide();
    if (panelLaboratory) {
        // Set before Show, which draws the card from the selected formula; the arrow is put away
        // because Show leaves it as it was.
        panelLaboratory->SetSelectedFormula(formula);
        panelLaboratory->ShowRecipeArrow(false);
        panelLaboratory->Show();
    }
    house->AddCurrency(CurrencyType::Coins, coins, source, {CurrencyAnimationType::Pop, {}, 3});
    // Only the plain reward asks for this ad; the tripled one has just been paid for with a video.
    if (interstitial && house->services.ads) house->services.ads->ShowInterstitial(AdSource::CollectNewFormula);
}

void PanelNewFormula::OnGrowNow() {
    PlayButton();
    if (!house || house->UnlockedFormulas.empty()) return;
    const FormulaRarity rarity = house->UnlockedFormulas.back()->Rarity;
    // Growing needs a free nest of the formula's own rarity. Without one the page stays open with
    // a message and nothing is paid, so the player can try again later.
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
    // The coins are paid only in the callback. Without an ad service the click is heard and the
    // page stays as it is.
    if (house->services.ads)
        house->services.ads->ShowRewardedVideo(
            AdSource::MultiplyNewFormulaReward,
            [this] { Rewarded(kTripleRewardCoins, CurrencySources::new_formula_multiply, false); },
            "Watch a video to multiply reward!", false);
}

// Closes from the top down, this board, the laboratory and the book, and shows the house last.
void PanelNewFormula::OnDaycare() {
    Hide();
    if (panelLaboratory && panelLaboratory->IsOpen()) panelLaboratory->Hide();
    // As the book's close: the house screen, the banner and the house's music come back.
    if (panelFormula) panelFormula->Close();
    if (house) house->ShowHouse();
}

// The box stays until its OkButton is pressed or the next Show hides it.
void PanelNewFormula::ShowMessage(const std::string& text) {
    ShowPart(Object(), "MessageBox", true);
    SetPartText(Object(), "MessageBox/Box/Text", text);
}

void PanelNewFormula::OnClose() {
    PlayButton();
    // Clears the board, so an unfinished game is lost. It has cost no energy, as that is taken in
    // OnFormulaUnlocked.
    Hide();
    if (panelFormula) panelFormula->MakeVisible();
}

}  // namespace game
