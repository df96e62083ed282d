/*
 * The view shows one of two countdowns for its animal, the time until the egg hatches or the time
 * until a need is met, and hides its own object when neither applies. UpdateTimer picks the
 * countdown and sets the text and the ring, while Update only keeps the view over the animal. The
 * button makes its choice in the same order, egg first, so that the video offered fits the wait on
 * show.
 */
#include "game/world/overlays/panel_house_timer.h"

#include <cmath>

#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/services/game_analytics.h"
#include "game/services/sound_player.h"
#include "game/world/animal_interaction_object.h"
#include "game/world/developed_stage.h"
#include "game/world/execution_order.h"
#include "game/world/grow_formula.h"
#include "game/world/growing_animal.h"
#include "game/world/house.h"
#include "game/world/overlays/overlay_placement.h"

namespace game {

int PanelHouseTimer::ExecutionOrder() const { return kOverlaysOrder; }

void PanelHouseTimer::Awake() {
    if (!buttonAd) buttonAd = FindViewPart<engine::UIButton>(Object(), "ButtonAd");
    if (!textTimer) textTimer = FindViewPart<engine::UIText>(Object(), "Text");
    if (!imageFill) imageFill = FindViewPart<engine::UIImage>(Object(), "Fill");
    // The ring is full until the first UpdateTimer sets it.
    if (engine::UIImage* fill = imageFill.Get()) fill->fillAmount = 1;
    if (engine::UIButton* button = buttonAd.Get()) _clickToken = button->onClick.Add([this] { OnButtonAd(); });
}

void PanelHouseTimer::OnDestroy() {
    if (engine::UIButton* button = buttonAd.Get()) button->onClick.Remove(_clickToken);
}

std::string PanelHouseTimer::FormatTime(int seconds) {
    if (seconds < 0) seconds = 0;  // the frame a wait ends in never shows a negative time
    std::string text = std::to_string(seconds / 60);
    text += ':';
    text += std::to_string(seconds % 60);
    return text;
}

// This is kept apart from Update because it switches the object off and on: a hidden view relies
// on a call from outside to come back.
void PanelHouseTimer::UpdateTimer() {
    DevelopedStage* a = animal.Get();
    if (!a) return;
    const core::Ticks now = GetEngine().GetClock().UtcNow();
    const GrowFormula* formula = a->GrowAnimal ? a->GrowAnimal->Formula : nullptr;
    double total = 0, left = 0;
    const AnimalInteractionObject* item = a->CurrentInteractionObject.Get();
    // An egg timer still running takes precedence over any need. After it, a need counts down only
    // while the animal's current item is the one that meets it.
    if (!a->EggTimerExpired()) {
        total = formula ? formula->TimeBeforeHatch : 0;
        left = core::TicksToSeconds(a->state.EggHatchTime - now);
    } else if (a->state.CurrentNeed != Need::Unknown && item && item->needType == a->state.CurrentNeed) {
        total = formula ? formula->NeedsFullfillTime : 0;
        left = core::TicksToSeconds(a->state.NeedsFullfillTimer - now);
    } else {
        Object().SetActive(false);
        return;
    }
    Object().SetActive(true);
    // With total 60 and left 15, elapsed is 45, the text reads "0:15" and the ring is 0.25 full.
    // Without a formula total is 0: the text still gives the time left, and the ring stays empty
    // instead of dividing by zero.
    const double elapsed = total - left;
    if (engine::UIText* text = textTimer.Get()) text->text = FormatTime(static_cast<int>(std::trunc(total - elapsed)));
    if (engine::UIImage* fill = imageFill.Get())
        fill->fillAmount = total > 0 ? static_cast<float>(1 - elapsed / total) : 0;
}

void PanelHouseTimer::Update() {
    if (DevelopedStage* a = animal.Get())
        PlaceOverWorld(Object(), a->Object().WorldPosition() + core::Vec3{0, kAboveAnimal, 0});
}

void PanelHouseTimer::OnButtonAd() {
    DevelopedStage* a = animal.Get();
    House* house = GetScene().Services().Get<House>().Get();
    if (house && house->services.sounds) house->services.sounds->PlaySound(SoundType::GenericMenuButton1);
    if (!a) return;
    if (!a->EggTimerExpired())
        a->OfferVideo(AdSource::SpeedUpHatching);
    else if (auto source = DevelopedStage::NeedSpeedUpSource(a->state.CurrentNeed))
        a->OfferVideo(*source);
}

}  // namespace game
