#pragma once
#include <array>
#include <optional>
#include <vector>

#include "core/tasks/timers.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object_ref.h"
#include "game/lab/laboratory_bottle.h"

namespace game {

class House;
class PanelFormula;
class PanelGrow;
class Grow;
class LaboratoryFeatureButton;

// The laboratory: four feature bottles over the mixing bottle. Holding a feature's button tips
// its bottle and pours; when the bottle is full the layers are judged against the chosen recipe.
class PanelLaboratory : public engine::Behaviour {
public:
    static constexpr float kTryAgainSeconds = 3;
    static constexpr float kPourDelay = 0.15f;  // seconds at the pouring position before liquid flows
    static constexpr float kRecipeArrowSeconds = 3;

    engine::Ref<House> house;
    engine::Ref<PanelFormula> panelFormula;
    engine::Ref<PanelGrow> panelGrow;
    engine::Ref<Grow> grow;
    const GrowFormula* selectedFormula = nullptr;
    bool FillPaused = false;

    // Binds the view's parts and buttons; called once when the screen is built.
    void Bind();
    void Show();
    void Hide();
    bool IsOpen() const;
    void SetSelectedFormula(const GrowFormula* formula);
    void ShowRecipeArrow(bool shown);

    void Update() override;
    void OnDestroy() override;

    void ShowFail();
    void ShowSuccess();
    void ClearBottle();
    void TryAgain();
    void GoToNextScreen();
    void OnRewardedAdFinished();
    float CalculateTotalBottleFill() const { return _bottle.CalculateTotalBottleFill(); }

    // What a script or test reads: the poured features, bottom first, and the last judgement
    // since the laboratory opened.
    std::vector<FormulaFeature> Fills() const { return _bottle.Fills(); }
    enum class Result { None, Success, Failure };
    Result LastResult() const { return _result; }
    // The feature whose arrow guides the first mixes, if any.
    std::optional<FormulaFeature> ArrowFeature() const;
    bool IsTutorialPageShowing() const;
    // The pour of a feature's bottle as drawn: its stream's lifetime (shorter as the bottle fills),
    // whether its stream and its splash show.
    float StreamLifetime() const;
    bool IsStreamShown(FormulaFeature f) const;
    bool IsSplashShown(FormulaFeature f) const;

private:
    struct FeatureBottle {
        FormulaFeature feature = FormulaFeature::Agile;
        engine::ObjectRef view, stream, splash;
        core::Vec2 start, target;
        float fillDelay = 0;
        bool moving = false;
        // The stream: while it flows it hangs from the mouth; once stopped its tail falls on to
        // the liquid. Canvas pixels of the laboratory, y down.
        bool flowing = false, splashing = false;
        float streamX = 0, streamTop = 0;
        float splashTime = 0;
    };
    void UpdateBottle(FeatureBottle& bottle, float dt);
    void UpdatePour(FeatureBottle& bottle, float dt);
    float LiquidSurface() const;
    void UpdateFill(FeatureBottle& bottle, float dt);
    void UpdateTutorial();
    void SyncLayers(float dt);
    void OnDaycare();
    void OnFormula();
    void OnGrowCells();
    void ShowTutorialPages();
    core::Color FeatureColor(FormulaFeature f) const;

    LaboratoryBottle _bottle;
    std::array<FeatureBottle, 4> _bottles{};
    std::array<engine::Ref<LaboratoryFeatureButton>, 4> _buttons{};
    std::vector<engine::ObjectRef> _layerViews;
    std::vector<float> _layerFade;  // seconds into each layer's colour fade
    std::optional<core::Timers::TimerId> _tryAgain, _recipeArrowTimer;
    Result _result = Result::None;
    bool _pouring = false;
    bool _pourSounding = false;
};

}  // namespace game
