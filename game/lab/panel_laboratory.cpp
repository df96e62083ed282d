#include "game/lab/panel_laboratory.h"

#include <algorithm>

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
const core::Vec2 kPouringPosition{0, -320};
constexpr float kPouringAngle = -120;
constexpr float kCloseEnough = 10;  // canvas pixels
constexpr float kLayerFadeSeconds = 1;

engine::RectTransform* RectOf(engine::SceneObject* o) { return o ? o->GetComponent<engine::RectTransform>() : nullptr; }

core::Color Lerp(core::Color a, core::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
core::Color Lighter(core::Color c) { return Lerp(c, {1, 1, 1, 1}, 0.45f); }
}  // namespace

void PanelLaboratory::Bind() {
    engine::SceneObject& view = Object();
    for (int i = 0; i < 4; ++i) {
        const auto feature = static_cast<FormulaFeature>(i);
        FeatureBottle& b = _bottles[static_cast<std::size_t>(i)];
        b.feature = feature;
        if (engine::SceneObject* bottle = view.Find("Bottle" + std::to_string(i))) {
            b.view = bottle->Handle();
            if (auto* r = RectOf(bottle)) b.start = r->anchoredPosition;
            b.target = kPouringPosition;
            SetPartColor(*bottle, "Fill", FeatureColor(feature));
            SetPartColor(*bottle, "Stream", FeatureColor(feature));
        }
        engine::SceneObject* buttonObject = view.Find("FeatureButton" + std::to_string(i));
        if (!buttonObject) buttonObject = &GetScene().CreateObject("FeatureButton" + std::to_string(i), &view);
        _buttons[static_cast<std::size_t>(i)] =
            engine::MakeRef(&buttonObject->AddComponent<LaboratoryFeatureButton>(feature));
        if (house && house->allFormulasContainer)
            SetPartImage(*buttonObject, "Icon", house->allFormulasContainer->GetElementIcon(feature).Icon);
    }
    OnButtonClick(view, "DaycareButton", [this] { OnDaycare(); });
    OnButtonClick(view, "FormulaButton", [this] { OnFormula(); });
    OnButtonClick(view, "GrowCellsButton", [this] { OnGrowCells(); });
    for (const char* path : {"SuccessView/Box/GrowEggButton", "SuccessView/Box/GrowEggCellButton"})
        OnButtonClick(view, path, [this] {
            if (house && house->services.sounds) house->services.sounds->PlaySound(SoundType::GenericMenuButton1);
            GoToNextScreen();
        });
    OnButtonClick(view, "PetRecipeTutorial/CloseButton", [this] {
        ShowPart(Object(), "PetRecipeTutorial", false);
        ShowPart(Object(), "DiscoverMorePetsTutorial", true);
    });
    OnButtonClick(view, "DiscoverMorePetsTutorial/CloseButton", [this] {
        ShowPart(Object(), "DiscoverMorePetsTutorial", false);
        if (house && house->services.screens) house->services.screens->SetShownPetRecipeTutorial(true);
    });
}

core::Color PanelLaboratory::FeatureColor(FormulaFeature f) const {
    if (house && house->allFormulasContainer) {
        core::Color c = house->allFormulasContainer->GetElementIcon(f).iconColor;
        if (c.a > 0) return c;
    }
    return {0.5f, 0.5f, 0.5f, 1};
}

bool PanelLaboratory::IsOpen() const { return Object().ActiveSelf(); }

void PanelLaboratory::SetSelectedFormula(const GrowFormula* formula) {
    selectedFormula = formula;
    if (engine::SceneObject* card = Object().Find("SelectedFormula"); card && house)
        SetupFormulaCard(*card, formula, *house);
}

void PanelLaboratory::ShowRecipeArrow(bool shown) {
    ShowPart(Object(), "RecipeArrow", shown);
    if (_recipeArrowTimer) GetEngine().GetTimers().Cancel(*_recipeArrowTimer);
    _recipeArrowTimer.reset();
    // The arrow only points the recipe out; the feature arrows take over after it, or the very
    // first mix, which pours only arrowed features, could not begin.
    if (shown)
        _recipeArrowTimer = GetEngine().GetTimers().After(Lifetime(), kRecipeArrowSeconds, [this] {
            _recipeArrowTimer.reset();
            ShowPart(Object(), "RecipeArrow", false);
        });
}

void PanelLaboratory::Show() {
    Object().SetActive(true);
    ShowPart(Object(), "SuccessView", false);
    ShowPart(Object(), "FailView", false);
    FillPaused = false;
    _result = Result::None;
    for (const char* part : {"SelectedFormula", "MixBottle"}) ShowPart(Object(), part, true);
    SetSelectedFormula(selectedFormula);
    if (house) house->HideHouse();
    // The pour loop runs muted while the laboratory is open, and is heard only while liquid flows.
    if (house && house->services.sounds) {
        house->services.sounds->PlaySound(SoundType::PourLiquid, true);
        house->services.sounds->SetSoundMuted(SoundType::PourLiquid, true);
        _pourSounding = false;
    }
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

bool PanelLaboratory::IsTutorialPageShowing() const {
    return PartShown(Object(), "PetRecipeTutorial") || PartShown(Object(), "DiscoverMorePetsTutorial");
}

void PanelLaboratory::Hide() {
    ClearBottle();
    // A failure's pending reset would otherwise unpause the next visit mid-judgement.
    if (_tryAgain) GetEngine().GetTimers().Cancel(*_tryAgain);
    _tryAgain.reset();
    if (house && house->services.sounds) house->services.sounds->StopSound(SoundType::PourLiquid);
    Object().SetActive(false);
}

void PanelLaboratory::OnDestroy() {
    if (_tryAgain) GetEngine().GetTimers().Cancel(*_tryAgain);
    if (_recipeArrowTimer) GetEngine().GetTimers().Cancel(*_recipeArrowTimer);
}

std::optional<FormulaFeature> PanelLaboratory::ArrowFeature() const {
    if (!house || house->AnimalCount() >= 2 || PartShown(Object(), "RecipeArrow") || !selectedFormula) return {};
    const auto& elements = selectedFormula->FormulaElements;
    if (elements.empty() || elements.size() > 2) return {};
    // A one-feature recipe has no second arrow to move on to.
    if (elements.size() == 1) return elements[0];
    const auto& layers = _bottle.Layers();
    const bool firstStillFilling =
        layers.empty() || (layers.size() == 1 && CalculateTotalBottleFill() < 0.65f * LaboratoryBottle::maxFillHeight);
    return firstStillFilling ? elements[0] : elements[1];
}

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
        if (!FillPaused) b->SetDisabled(animals == 0 && !arrowed);
    }
}

void PanelLaboratory::Update() {
    if (!IsOpen()) return;
    const float dt = GetEngine().GetClock().DeltaTime();
    UpdateTutorial();
    _pouring = false;
    for (std::size_t i = 0; i < _bottles.size(); ++i) {
        FeatureBottle& b = _bottles[i];
        const bool held = _buttons[i] && _buttons[i]->IsHeld();
        if (held && !b.moving && !FillPaused) b.moving = true;
        if (!held) b.moving = false;
        UpdateBottle(b, dt);
    }
    const bool sounding = _pouring && !FillPaused;
    if (sounding != _pourSounding && house && house->services.sounds) {
        _pourSounding = sounding;
        house->services.sounds->SetSoundMuted(SoundType::PourLiquid, !sounding);
    }
    SyncLayers(dt);
}

void PanelLaboratory::UpdateBottle(FeatureBottle& b, float dt) {
    engine::SceneObject* view = b.view.Get();
    engine::RectTransform* rect = RectOf(view);
    const float k = std::clamp(5 * dt, 0.0f, 1.0f);
    if (!b.moving) {
        if (rect) rect->anchoredPosition = rect->anchoredPosition + (b.start - rect->anchoredPosition) * k;
        if (view) view->Local().rotation += (0 - view->Local().rotation) * k;
        if (view) ShowPart(*view, "Stream", false);
        b.fillDelay = 0;
        return;
    }
    core::Vec2 at = b.target;
    if (rect) {
        rect->anchoredPosition = rect->anchoredPosition + (b.target - rect->anchoredPosition) * k;
        at = rect->anchoredPosition;
    }
    if (view) view->Local().rotation += (kPouringAngle - view->Local().rotation) * k;
    if (core::Distance(at, b.target) >= kCloseEnough) {
        if (view) ShowPart(*view, "Stream", false);
        return;
    }
    if (view) ShowPart(*view, "Stream", true);
    b.fillDelay += dt;
    if (b.fillDelay > kPourDelay) {
        _pouring = true;
        UpdateFill(b, dt);
    }
}

void PanelLaboratory::UpdateFill(FeatureBottle& b, float dt) {
    if (FillPaused || !selectedFormula) return;
    auto judged = _bottle.Pour(b.feature, dt, selectedFormula->FormulaElements);
    if (!judged) return;
    FillPaused = true;
    if (*judged == LaboratoryBottle::Result::Success)
        ShowSuccess();
    else
        ShowFail();
}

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
        const core::Color own = FeatureColor(layers[i].feature);
        const core::Color below = i > 0 ? FeatureColor(layers[i - 1].feature) : own;
        SetPartColor(*layer, "", Lerp(below, own, _layerFade[i] / kLayerFadeSeconds));
    }
    if (engine::SceneObject* top = Object().Find("MixBottle/FluidTop")) {
        top->SetActive(!layers.empty());
        if (!layers.empty()) {
            if (auto* r = RectOf(top)) r->anchoredPosition = {0, 300 - layers.back().Top() * kPixelsPerFill};
            SetPartColor(*top, "", Lighter(FeatureColor(layers.back().feature)));
        }
    }
}

void PanelLaboratory::ShowFail() {
    ShowPart(Object(), "FailView", true);
    ClearBottle();
    FillPaused = true;
    _result = Result::Failure;
    if (house && house->services.sounds) house->services.sounds->PlaySound(SoundType::WrongFormulaCombinationCreated);
    if (_tryAgain) GetEngine().GetTimers().Cancel(*_tryAgain);
    _tryAgain = GetEngine().GetTimers().After(Lifetime(), kTryAgainSeconds, [this] {
        _tryAgain.reset();
        TryAgain();
    });
}

void PanelLaboratory::TryAgain() {
    ShowPart(Object(), "SuccessView", false);
    ShowPart(Object(), "FailView", false);
    FillPaused = false;
}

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
    _layerViews.clear();
    _layerFade.clear();
    _bottle.Clear();
    ShowPart(Object(), "MixBottle/FluidTop", false);
    for (auto& b : _bottles) b.moving = false;
}

void PanelLaboratory::GoToNextScreen() {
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
    if (IsTutorialPageShowing()) return;
    // The book first, so that the house, shown under it, leaves the ad and music as the book has them.
    if (panelFormula) panelFormula->MakeVisible(/*popIn=*/house->AnimalCount() > 0);
    house->ShowHouse();
    Hide();
}

void PanelLaboratory::OnGrowCells() {
    if (!house) return;
    if (house->services.sounds) house->services.sounds->PlaySound(SoundType::GenericMenuButton1);
    if (house->services.ads)
        house->services.ads->ShowRewardedVideo(
            AdSource::SkipLaboratory, [this] { OnRewardedAdFinished(); }, "", true);
}

}  // namespace game
