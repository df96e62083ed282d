/*
 * Runs the mixing screen each frame: held feature buttons tip their bottles, tipped bottles pour
 * into a layered mix, and the judged mix leads to a failure notice or the success view. Update
 * drives UpdateBottle for each bottle, which calls UpdatePour for the drawn stream and UpdateFill
 * for the liquid, and SyncLayers then draws the layers. FillPaused is the shared gate: a judgement
 * sets it, and TryAgain or Show clears it. Bind must run first, with house already set, and Show
 * and Hide bracket a visit. Leaving goes through GoToNextScreen, OnDaycare or OnFormula, which
 * open the next screen before hiding this one.
 */
#include "game/lab/panel_laboratory.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/lab/grow.h"
#include "game/lab/lab_parts.h"
#include "game/lab/laboratory_feature_button.h"
#include "game/lab/panel_formula.h"
#include "game/lab/panel_grow.h"
#include "game/services/ad_policy.h"
#include "game/services/analytics_manager.h"
#include "game/services/sound_player.h"
#include "game/world/house.h"

namespace game {
namespace {
// The bottle's inner height in canvas pixels holds `maxFillHeight`.
constexpr float kPixelsPerFill = 560 / LaboratoryBottle::maxFillHeight;
// A bottle tips 120 degrees clockwise, its mouth over the middle of the mixing bottle.
const core::Vec2 kPouringPosition{-130, -330};
// Negative is clockwise on screen. Turn takes kMouth to about (130, 75) at this angle, so a bottle
// at (-130, -330) pours from about (0, -255), the middle of the screen.
constexpr float kPouringAngle = -120;
const core::Vec2 kMouth{0, -150};    // from a bottle's centre, upright
constexpr float kBottleFloor = 300;  // from the mixing bottle's centre down to its inside floor
// The easing in UpdateBottle closes a fraction of the gap each frame and hardly reaches the target
// exactly, so pouring starts once the bottle is this near.
constexpr float kCloseEnough = 10;   // canvas pixels
constexpr float kLayerFadeSeconds = 1;
// The stream's particles live 0.51 s in an empty bottle and 0.33 s in a full one, falling this fast.
constexpr float kStreamLifetimeEmpty = 0.51f, kStreamLifetimeShortening = 0.18f;
// Speed times lifetime is the stream's reach: 0.51 s gives 918 pixels over an empty bottle, and
// 0.33 s gives 594 over a full one.
constexpr float kStreamSpeed = 1800;  // canvas pixels a second

// Turned counter-clockwise as seen (y down), as the screen draws an object's rotation.
core::Vec2 Turn(core::Vec2 p, float degrees) {
    // With y down the signs of the sine terms are swapped from the textbook form. Turning (0,
    // -150) by -90 degrees gives (150, 0): an upright mouth ends up pointing right.
    const float radians = degrees * 3.14159265f / 180;
    const float c = std::cos(radians), s = std::sin(radians);
    return {p.x * c + p.y * s, -p.x * s + p.y * c};
}

// Accepts null, so the result of a failed Find or an expired handle can be passed straight in.
engine::RectTransform* RectOf(engine::SceneObject* o) { return o ? o->GetComponent<engine::RectTransform>() : nullptr; }

// Blends alpha too and does not clamp t; callers here pass 0 to 1.
core::Color Lerp(core::Color a, core::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Goes 45% of the way to opaque white, so a channel of 0.5 becomes 0.725 and a half-transparent
// colour becomes more solid.
core::Color Lighter(core::Color c) { return Lerp(c, {1, 1, 1, 1}, 0.45f); }
}  // namespace

// The index i is also the FormulaFeature value, and IsStreamShown and IsSplashShown index _bottles
// by feature on that basis. Stream and splash colours are painted only here, so without house they
// keep the grey fallback of FeatureColor. Missing parts are skipped and leave empty handles, which
// the later methods check for.
void PanelLaboratory::Bind() {
    engine::SceneObject& view = Object();
    for (int i = 0; i < 4; ++i) {
        const auto feature = static_cast<FormulaFeature>(i);
        FeatureBottle& b = _bottles[static_cast<std::size_t>(i)];
        b.feature = feature;
        const std::string n = std::to_string(i);
        if (engine::SceneObject* bottle = view.Find("Bottles/Bottle" + n)) {
            b.view = bottle->Handle();
            // The resting place comes from the layout, so it must be read before any bottle moves;
            // UpdateBottle eases back to it.
            if (auto* r = RectOf(bottle)) b.start = r->anchoredPosition;
            b.target = kPouringPosition;
            SetPartColor(*bottle, "Fill", FeatureColor(feature));
            if (house && house->allFormulasContainer)
                SetPartImage(*bottle, "Label/Icon", house->allFormulasContainer->GetElementIcon(feature).Icon);
        }
        if (engine::SceneObject* stream = view.Find("Pours/Stream" + n)) {
            b.stream = stream->Handle();
            SetPartColor(*stream, "", FeatureColor(feature));
        }
        if (engine::SceneObject* splash = view.Find("Pours/Splash" + n)) {
            b.splash = splash->Handle();
            SetPartColor(*splash, "", Lighter(FeatureColor(feature)));
            for (int k = 0; k < 3; ++k) SetPartColor(*splash, "Drop" + std::to_string(k), FeatureColor(feature));
        }
        engine::SceneObject* buttonObject = view.Find("FeatureButton" + std::to_string(i));
        // A view without this button still gets an object for it, so that _buttons has an entry
        // for each of the four features.
        if (!buttonObject) buttonObject = &GetScene().CreateObject("FeatureButton" + std::to_string(i), &view);
        _buttons[static_cast<std::size_t>(i)] =
            engine::MakeRef(&buttonObject->AddComponent<LaboratoryFeatureButton>(feature));
        if (house && house->allFormulasContainer)
            SetPartImage(*buttonObject, "Icon", house->allFormulasContainer->GetElementIcon(feature).Icon);
    }
    // The handlers capture this and look up their parts again on each click, so they keep no
    // pointers to view objects.
    OnButtonClick(view, "DaycareButton", [this] { OnDaycare(); });
    OnButtonClick(view, "FormulaButton", [this] { OnFormula(); });
    OnButtonClick(view, "GrowCellsButton", [this] { OnGrowCells(); });
    for (const char* path : {"SuccessView/Box/GrowEggButton", "SuccessView/Box/GrowEggCellButton"})
        OnButtonClick(view, path, [this] {
            if (house && house->services.sounds) house->services.sounds->PlaySound(SoundType::GenericMenuButton1);
            GoToNextScreen();
        });
    OnButtonClick(view, "PetRecipeTutorial/Box/CloseButton", [this] {
        ShowPart(Object(), "PetRecipeTutorial", false);
        ShowPart(Object(), "DiscoverMorePetsTutorial", true);
    });
    OnButtonClick(view, "DiscoverMorePetsTutorial/Box/CloseButton", [this] {
        ShowPart(Object(), "DiscoverMorePetsTutorial", false);
        // The tutorial counts as shown only when its second page is closed. A visit that ends
        // earlier gets both pages again from Show.
        if (house && house->services.screens) house->services.screens->SetShownPetRecipeTutorial(true);
    });
}

core::Color PanelLaboratory::FeatureColor(FormulaFeature f) const {
    if (house && house->allFormulasContainer) {
        // Alpha 0 is taken to mean that no colour was set for the feature, and gives the grey
        // below instead of invisible liquid.
        core::Color c = house->allFormulasContainer->GetElementIcon(f).iconColor;
        if (c.a > 0) return c;
    }
    return {0.5f, 0.5f, 0.5f, 1};
}

bool PanelLaboratory::IsOpen() const { return Object().ActiveSelf(); }

// Keeps the bare pointer without owning it, so the formula must outlive its selection. Show calls
// this with the current formula again to redraw the card.
void PanelLaboratory::SetSelectedFormula(const GrowFormula* formula) {
    selectedFormula = formula;
    if (engine::SceneObject* card = Object().Find("SelectedFormula"); card && house)
        SetupFormulaCard(*card, formula, *house);
}

void PanelLaboratory::ShowRecipeArrow(bool shown) {
    ShowPart(Object(), "RecipeArrow", shown);
    // A timer left from an earlier call would hide the newly shown arrow too soon, so each call
    // starts the three seconds afresh.
    if (_recipeArrowTimer) GetEngine().GetTimers().Cancel(*_recipeArrowTimer);
    _recipeArrowTimer.reset();
    // The arrow only points the recipe out; the feature arrows take over after it, or the very
    // first mix, which pours only arrowed features, could not begin.
    if (shown)
        _recipeArrowTimer = GetEngine().GetTimers().After(Lifetime(), kRecipeArrowSeconds, [this] {
            // The timer has fired, so its id is dropped and a later call does not try to cancel
            // it.
            _recipeArrowTimer.reset();
            ShowPart(Object(), "RecipeArrow", false);
        });
}

// Starts a visit from a clean state, whatever the last one ended with. The recipe arrow is left
// alone: the caller sets it through ShowRecipeArrow.
void PanelLaboratory::Show() {
    Object().SetActive(true);
    ShowPart(Object(), "SuccessView", false);
    ShowPart(Object(), "FailView", false);
    FillPaused = false;
    _result = Result::None;
    // ShowSuccess hides these two parts and TryAgain does not bring them back, so they are
    // restored here.
    for (const char* part : {"SelectedFormula", "MixBottle"}) ShowPart(Object(), part, true);
    SetSelectedFormula(selectedFormula);
    if (house) house->HideHouse();
    // The pour loop runs muted while the laboratory is open, and is heard only while liquid flows.
    if (house && house->services.sounds) {
        house->services.sounds->PlaySound(SoundType::PourLiquid, true);
        house->services.sounds->SetSoundMuted(SoundType::PourLiquid, true);
        // Must agree with the muted loop above. Update touches the sound only when this flag
        // changes, so a stale true would leave the first pour silent.
        _pourSounding = false;
    }
    // Arrows from the last visit are cleared; UpdateTutorial turns the right one on in the next
    // Update.
    for (auto& b : _buttons)
        if (b) ShowPart(b->Object(), "Arrow", false);
    if (house && house->AnimalCount() > 1 && house->services.screens &&
        !house->services.screens->ShownPetRecipeTutorial())
        ShowTutorialPages();
}

void PanelLaboratory::ShowTutorialPages() {
    ShowPart(Object(), "PetRecipeTutorial", true);
    if (house && house->services.sounds) house->services.sounds->PlaySound(SoundType::WindowPopsInOut);
}

// True for either page, since closing the first opens the second. OnFormula uses it to keep the
// player here until both are done.
bool PanelLaboratory::IsTutorialPageShowing() const {
    return PartShown(Object(), "PetRecipeTutorial") || PartShown(Object(), "DiscoverMorePetsTutorial");
}

// Ends the visit and undoes what Show started. Callers open the next screen first and call this
// last.
void PanelLaboratory::Hide() {
    ClearBottle();
    // A failure's pending reset would otherwise unpause the next visit mid-judgement.
    if (_tryAgain) GetEngine().GetTimers().Cancel(*_tryAgain);
    _tryAgain.reset();
    if (house && house->services.sounds) house->services.sounds->StopSound(SoundType::PourLiquid);
    for (auto& b : _bottles) {
        // Update does nothing once the panel is closed, so a falling tail could not finish.
        // Streams and splashes are switched off at once instead.
        b.flowing = b.splashing = false;
        for (const auto* part : {&b.stream, &b.splash})
            if (engine::SceneObject* o = part->Get()) o->SetActive(false);
    }
    Object().SetActive(false);
}

void PanelLaboratory::OnDestroy() {
    // Both callbacks capture this, so neither may be left pending when the panel goes.
    if (_tryAgain) GetEngine().GetTimers().Cancel(*_tryAgain);
    if (_recipeArrowTimer) GetEngine().GetTimers().Cancel(*_recipeArrowTimer);
}

// Guides only a player with fewer than two animals, only for recipes of one or two features, and
// only once the recipe arrow has gone. An empty result means no feature arrow.
std::optional<FormulaFeature> PanelLaboratory::ArrowFeature() const {
    if (!house || house->AnimalCount() >= 2 || PartShown(Object(), "RecipeArrow") || !selectedFormula) return {};
    const auto& elements = selectedFormula->FormulaElements;
    if (elements.empty() || elements.size() > 2) return {};
    // A one-feature recipe has no second arrow to move on to.
    if (elements.size() == 1) return elements[0];
    // For two features the arrow moves on when the single layer reaches 65% of the bottle: at 64%
    // it still marks the first, at 65% the second. Once a second layer exists it stays on the
    // second.
    const auto& layers = _bottle.Layers();
    const bool firstStillFilling =
        layers.empty() || (layers.size() == 1 && CalculateTotalBottleFill() < 0.65f * LaboratoryBottle::maxFillHeight);
    return firstStillFilling ? elements[0] : elements[1];
}

// With no animals only the arrowed feature can be pressed, so while the recipe arrow shows, or
// without a chosen formula, all four are disabled. With one animal the arrow still shows but all
// four work.
void PanelLaboratory::UpdateTutorial() {
    const int animals = house ? house->AnimalCount() : 0;
    engine::SceneObject& view = Object();
    SetButtonInteractable(view, "DaycareButton", animals >= 2);
    SetButtonInteractable(view, "GrowCellsButton", animals >= 2);
    const auto arrow = FillPaused ? std::nullopt : ArrowFeature();
    for (auto& b : _buttons) {
        if (!b) continue;
        const bool arrowed = arrow && *arrow == b->feature;
        ShowPart(b->Object(), "Arrow", arrowed);
        // During a pause there is no arrow, and applying the rule then would disable all the
        // buttons of a first-time player. They keep their last state instead.
        if (!FillPaused) b->SetDisabled(animals == 0 && !arrowed);
    }
}

void PanelLaboratory::Update() {
    if (!IsOpen()) return;
    const float dt = GetEngine().GetClock().DeltaTime();
    UpdateTutorial();
    // Collected afresh each frame: any bottle that pours sets it in UpdateBottle, so several
    // bottles share the one sound loop.
    _pouring = false;
    for (std::size_t i = 0; i < _bottles.size(); ++i) {
        FeatureBottle& b = _bottles[i];
        const bool held = _buttons[i] && _buttons[i]->IsHeld();
        // A tip starts only outside a pause. ClearBottle drops moving on judgement, so a button
        // still held stays idle during the pause and tips its bottle again when the pause ends.
        if (held && !b.moving && !FillPaused) b.moving = true;
        if (!held) b.moving = false;
        UpdateBottle(b, dt);
    }
    // FillPaused is checked again because the pour that fills the bottle sets _pouring and is
    // judged in the same frame; the sound stops at once.
    const bool sounding = _pouring && !FillPaused;
    if (sounding != _pourSounding && house && house->services.sounds) {
        _pourSounding = sounding;
        house->services.sounds->SetSoundMuted(SoundType::PourLiquid, !sounding);
    }
    // Runs after the pours so that the layers drawn are this frame's, and none are left over if a
    // judgement has just cleared the bottle.
    SyncLayers(dt);
}

void PanelLaboratory::UpdateBottle(FeatureBottle& b, float dt) {
    engine::SceneObject* view = b.view.Get();
    engine::RectTransform* rect = RectOf(view);
    // Moves a fraction of the remaining way each frame: at 60 frames a second about 8%. The clamp
    // makes a frame of 0.2 s or longer land on the target instead of overshooting.
    const float k = std::clamp(5 * dt, 0.0f, 1.0f);
    if (!b.moving) {
        if (rect) rect->anchoredPosition = rect->anchoredPosition + (b.start - rect->anchoredPosition) * k;
        if (view) view->Local().rotation += (0 - view->Local().rotation) * std::min(5 * dt, 1.0f);
        b.flowing = b.splashing = false;
        // Reset on letting go, so each new press waits kPourDelay again before it fills.
        b.fillDelay = 0;
        // Still called for a resting bottle, because a stopped stream's tail has to finish
        // falling.
        UpdatePour(b, dt);
        return;
    }
    // The tipping bottle stands in front of the others.
    if (view && view->Parent() && view->Parent()->Children().back() != view) view->SetAsLastSibling();
    // A bottle without a rectangle counts as already in place, so it can still pour.
    core::Vec2 at = b.target;
    if (rect) {
        rect->anchoredPosition = rect->anchoredPosition + (b.target - rect->anchoredPosition) * k;
        at = rect->anchoredPosition;
    }
    if (view) view->Local().rotation += (kPouringAngle - view->Local().rotation) * std::min(5 * dt, 1.0f);
    if (core::Distance(at, b.target) >= kCloseEnough) {
        b.flowing = b.splashing = false;
        UpdatePour(b, dt);
        return;
    }
    b.flowing = true;
    // Counts only time spent at the pouring position. The stream shows at once, while the splash,
    // the sound and the filling wait until this passes 0.15 s.
    b.fillDelay += dt;
    // The splash waits until the liquid flows.
    b.splashing = b.fillDelay > kPourDelay;
    // Drawn before UpdateFill, which may judge the mix, clear the layers and lower the surface
    // that the stream falls to.
    UpdatePour(b, dt);
    if (b.splashing) {
        _pouring = true;
        UpdateFill(b, dt);
    }
}

// The y of the liquid's top in the laboratory's canvas pixels. As y runs down, height is
// subtracted: 560 pixels of liquid put the surface 260 above the mixing bottle's centre. An empty
// bottle gives its floor.
float PanelLaboratory::LiquidSurface() const {
    const engine::SceneObject* mix = Object().Find("MixBottle");
    const auto* r = mix ? mix->GetComponent<engine::RectTransform>() : nullptr;
    const float floor = (r ? r->anchoredPosition.y : 0) + kBottleFloor;
    const auto& layers = _bottle.Layers();
    return layers.empty() ? floor : floor - layers.back().Top() * kPixelsPerFill;
}

// Falls evenly with the fill: a half-full bottle gives 0.42 s, a reach of 756 pixels.
float PanelLaboratory::StreamLifetime() const {
    return kStreamLifetimeEmpty -
           kStreamLifetimeShortening * (CalculateTotalBottleFill() / LaboratoryBottle::maxFillHeight);
}

bool PanelLaboratory::IsStreamShown(FormulaFeature f) const {
    const engine::SceneObject* s = _bottles[static_cast<std::size_t>(f)].stream.Get();
    return s && s->ActiveSelf();
}

bool PanelLaboratory::IsSplashShown(FormulaFeature f) const {
    const engine::SceneObject* s = _bottles[static_cast<std::size_t>(f)].splash.Get();
    return s && s->ActiveSelf();
}

// The stream falls from the mouth as far as its particles live, and never below the liquid; a
// stopped stream's tail goes on falling until it meets the liquid. The splash sits on the surface.
void PanelLaboratory::UpdatePour(FeatureBottle& b, float dt) {
    engine::SceneObject* stream = b.stream.Get();
    engine::SceneObject* splash = b.splash.Get();
    const float surface = LiquidSurface();
    if (b.flowing) {
        const engine::SceneObject* view = b.view.Get();
        const engine::RectTransform* rect = RectOf(const_cast<engine::SceneObject*>(view));
        const core::Vec2 at = rect ? rect->anchoredPosition : b.target;
        const core::Vec2 mouth = at + Turn(kMouth, view ? view->Local().rotation : kPouringAngle);
        // Stored rather than recomputed, so that after the stop the tail falls straight from where
        // the mouth last was while the bottle swings back.
        b.streamX = mouth.x;
        b.streamTop = mouth.y;
    } else if (stream && stream->ActiveSelf()) {
        b.streamTop += kStreamSpeed * dt;
    }
    const float bottom = std::min(surface, b.streamTop + kStreamSpeed * StreamLifetime());
    // A stopped stream goes on only if it was already visible. When its top passes the surface the
    // length is no longer positive and it disappears.
    const bool streamShows = bottom > b.streamTop && (b.flowing || (stream && stream->ActiveSelf()));
    if (stream) {
        stream->SetActive(streamShows);
        if (auto* r = RectOf(stream); r && streamShows) {
            r->anchoredPosition = {b.streamX, b.streamTop};
            r->sizeDelta.y = bottom - b.streamTop;
        }
    }
    // Splashing while the liquid flows, and while a stopped stream's tail still falls on it.
    const bool splashShows = streamShows && bottom >= surface && (b.splashing || !b.flowing);
    if (!splash) return;
    // The animation restarts whenever the splash reappears, so its drops leap from the beginning.
    if (splashShows && !splash->ActiveSelf()) b.splashTime = 0;
    splash->SetActive(splashShows);
    if (!splashShows) return;
    b.splashTime += dt;
    if (auto* r = RectOf(splash)) {
        r->anchoredPosition = {b.streamX, surface};
        // Width is multiplied and height divided by the same factor, which keeps the area
        // constant: at 1.12 the splash is 168 wide and about 39 high.
        const float wobble = 1 + 0.12f * std::sin(b.splashTime * 18);
        r->sizeDelta = {150 * wobble, 44 / wobble};
    }
    // Three drops leap from the splash, left, up and right, one after another.
    for (int k = 0; k < 3; ++k)
        if (engine::SceneObject* drop = splash->Find("Drop" + std::to_string(k)))
            if (auto* r = RectOf(drop)) {
                // Each drop repeats 2.2 times a second, and the thirds spread the three evenly
                // over one leap.
                const float phase = std::fmod(b.splashTime * 2.2f + static_cast<float>(k) / 3, 1.0f);
                // A parabola that peaks 150 pixels up at phase 0.5, where the left drop stands at
                // (-45, -150). At phase 1 it is back at surface height, 90 pixels out.
                r->anchoredPosition = {static_cast<float>(k - 1) * 90 * phase, -150 * phase * (1 - phase) * 4};
                const float size = 26 * (1 - 0.6f * phase);
                r->sizeDelta = {size, size};
            }
}

void PanelLaboratory::UpdateFill(FeatureBottle& b, float dt) {
    if (FillPaused || !selectedFormula) return;
    // An empty result means the mix is not yet judged, and pouring goes on next frame.
    auto judged = _bottle.Pour(b.feature, dt, selectedFormula->FormulaElements);
    if (!judged) return;
    FillPaused = true;
    if (*judged == LaboratoryBottle::Result::Success)
        ShowSuccess();
    else
        ShowFail();
}

// Views and layers are paired by index. Views are added here as layers appear and dropped all
// together in ClearBottle, which empties the layers too.
void PanelLaboratory::SyncLayers(float dt) {
    engine::SceneObject* fills = Object().Find("MixBottle/Fills");
    const auto& layers = _bottle.Layers();
    while (_layerViews.size() < layers.size() && fills && house) {
        engine::SceneObject& layer = house->CreateView("LaboratoryBottleFill", fills->Handle());
        if (auto* r = RectOf(&layer)) {
            r->anchorMin = r->anchorMax = {0.5f, 1};
            r->pivot = {0.5f, 1};
        }
        _layerViews.push_back(layer.Handle());
        // The first layer has nothing below to fade from and starts finished; each later one
        // starts at 0.
        _layerFade.push_back(_layerViews.size() == 1 ? kLayerFadeSeconds : 0);
    }
    for (std::size_t i = 0; i < _layerViews.size() && i < layers.size(); ++i) {
        engine::SceneObject* layer = _layerViews[i].Get();
        if (!layer) continue;
        if (auto* r = RectOf(layer)) {
            r->anchoredPosition = {0, -layers[i].bottom * kPixelsPerFill};
            r->sizeDelta = {r->sizeDelta.x,
                            layers[i].scaleY * LaboratoryBottle::worldUnitsPerFillScale * kPixelsPerFill};
        }
        // A new layer takes the colour of the one below it and turns to its own over a second.
        _layerFade[i] = std::min(kLayerFadeSeconds, _layerFade[i] + dt);
        // After a quarter of a second the layer is a quarter of the way from the colour below to
        // its own.
        const core::Color own = FeatureColor(layers[i].feature);
        const core::Color below = i > 0 ? FeatureColor(layers[i - 1].feature) : own;
        SetPartColor(*layer, "", Lerp(below, own, _layerFade[i] / kLayerFadeSeconds));
    }
    if (engine::SceneObject* top = Object().Find("MixBottle/FluidTop")) {
        top->SetActive(!layers.empty());
        if (!layers.empty()) {
            // The same height as in LiquidSurface, but without the mixing bottle's own position,
            // since this part is its child.
            if (auto* r = RectOf(top)) r->anchoredPosition = {0, 300 - layers.back().Top() * kPixelsPerFill};
            SetPartColor(*top, "", Lighter(FeatureColor(layers.back().feature)));
        }
    }
}

// Empties the mix and blocks pouring for kTryAgainSeconds, after which the timer calls TryAgain.
void PanelLaboratory::ShowFail() {
    ShowPart(Object(), "FailView", true);
    ClearBottle();
    FillPaused = true;
    _result = Result::Failure;
    if (house && house->services.sounds) house->services.sounds->PlaySound(SoundType::WrongFormulaCombinationCreated);
    // A second failure restarts the wait, so the older timer cannot end the new notice early.
    if (_tryAgain) GetEngine().GetTimers().Cancel(*_tryAgain);
    _tryAgain = GetEngine().GetTimers().After(Lifetime(), kTryAgainSeconds, [this] {
        _tryAgain.reset();
        TryAgain();
    });
}

// Lifts the pause only. LastResult keeps its value, and the parts that ShowSuccess hid stay hidden
// until Show.
void PanelLaboratory::TryAgain() {
    ShowPart(Object(), "SuccessView", false);
    ShowPart(Object(), "FailView", false);
    FillPaused = false;
}

// Has no timer, unlike ShowFail: the pause lasts until a button of the success view calls
// GoToNextScreen. It may also be called without a judged mix, as after a rewarded video, so it
// sets the pause itself.
void PanelLaboratory::ShowSuccess() {
    ShowPart(Object(), "SuccessView", true);
    for (const char* part : {"SelectedFormula", "MixBottle"}) ShowPart(Object(), part, false);
    ClearBottle();
    FillPaused = true;
    _result = Result::Success;
    if (house && house->services.sounds) house->services.sounds->PlaySound(SoundType::CorrectFormulaCombinationCreated);
}

void PanelLaboratory::ClearBottle() {
    for (auto& ref : _layerViews)
        if (engine::SceneObject* layer = ref.Get()) GetScene().Destroy(*layer);
    // The handles, fades and layers must be emptied together, or new layers would be matched with
    // old fades.
    _layerViews.clear();
    _layerFade.clear();
    _bottle.Clear();
    ShowPart(Object(), "MixBottle/FluidTop", false);
    // Without this a bottle that was pouring at the judgement would stay tipped through the pause
    // while its button is held.
    for (auto& b : _bottles) b.moving = false;
}

void PanelLaboratory::GoToNextScreen() {
    // Clears the result views and the pause before leaving. A null formula still opens the growing
    // screen, but nothing is started or logged.
    TryAgain();
    const GrowFormula* formula = selectedFormula;
    // The screen first: it lays out the play area that the cells' walls stand on.
    if (panelGrow) panelGrow->Show();
    if (grow && formula) grow->StartGrowingProcess(formula);
    Hide();
    if (formula)
        if (AnalyticsManager* analytics = AnalyticsManager::Instance(GetScene()))
            analytics->LogFormulaMixed(formula->Name());
}

void PanelLaboratory::OnRewardedAdFinished() {
    // The video stands in for the mixing: the success state is set without judging any layers, and
    // the same path then starts the growing.
    ShowSuccess();
    GoToNextScreen();
}

void PanelLaboratory::OnDaycare() {
    if (!house) return;
    if (house->services.sounds) house->services.sounds->PlaySound(SoundType::GenericMenuButton1);
    if (house->services.screens) house->services.screens->ShowHouseScreen();
    house->ShowHouse();
    Hide();
}

void PanelLaboratory::OnFormula() {
    if (!house) return;
    if (house->services.sounds) house->services.sounds->PlaySound(SoundType::GenericMenuButton1);
    // The click is heard, but an open tutorial page keeps the player in the laboratory.
    if (IsTutorialPageShowing()) return;
    // The book first, so that the house, shown under it, leaves the ad and music as the book has them.
    if (panelFormula) panelFormula->MakeVisible(/*popIn=*/house->AnimalCount() > 0);
    house->ShowHouse();
    Hide();
}

void PanelLaboratory::OnGrowCells() {
    if (!house) return;
    if (house->services.sounds) house->services.sounds->PlaySound(SoundType::GenericMenuButton1);
    // The skip happens only in the callback, so asking for the video changes nothing on this
    // screen by itself.
    if (house->services.ads)
        house->services.ads->ShowRewardedVideo(
            AdSource::SkipLaboratory, [this] { OnRewardedAdFinished(); }, "", true);
}

}  // namespace game
