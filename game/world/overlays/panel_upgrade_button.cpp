/*
 * A button grows in over an egg while its idle animation plays, and a press asks the animal to
 * upgrade to its early hatched stage. Awake hides the view by zero scale and hooks up the button,
 * Start settles the arrow, and Update places the view and eases it to full size.
 */
#include "game/world/overlays/panel_upgrade_button.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_button.h"
#include "game/world/animal_animations.h"
#include "game/world/developed_stage.h"
#include "game/world/execution_order.h"
#include "game/world/house.h"
#include "game/world/overlays/overlay_placement.h"

namespace game {

int PanelUpgradeButton::ExecutionOrder() const { return kOverlaysOrder; }

void PanelUpgradeButton::Awake() {
    if (!upgradeButton) upgradeButton = FindViewPart<engine::UIButton>(Object(), "UpgradeButton");
    if (!tutorialArrow)
        if (engine::SceneObject* arrow = Object().Find("TutorialArrow")) tutorialArrow = arrow->Handle();
    Object().SetLocalScale({0, 0, 0});
    if (engine::UIButton* button = upgradeButton.Get())
        _clickToken = button->onClick.Add([this] {
            if (DevelopedStage* a = animal.Get()) a->UpgradeToEarlyHatchedStage();
        });
}

void PanelUpgradeButton::Start() {
    House* house = GetScene().Services().Get<House>().Get();
    // Decided once, so the arrow does not follow later changes in the number of animals; without a
    // house it is off.
    if (engine::SceneObject* arrow = tutorialArrow.Get()) arrow->SetActive(house && house->AnimalCount() == 1);
}

void PanelUpgradeButton::OnDestroy() {
    if (engine::UIButton* button = upgradeButton.Get()) button->onClick.Remove(_clickToken);
}

void PanelUpgradeButton::Update() {
    DevelopedStage* a = animal.Get();
    const engine::SkeletonAnimation* egg = a ? a->eggSkeletonAnimation.Get() : nullptr;
    // During any other animation the view keeps its last place and scale. A found egg also implies
    // an animal, so a needs no check below.
    if (!egg || !egg->Object().ActiveInHierarchy() || !egg->State().IsPlaying(animal_animations::HatchIdle)) return;
    PlaceOverWorld(Object(), a->Object().WorldPosition() + core::Vec3{0, kAboveAnimal, 0});
    EaseScale(Object(), {1, 1, 1}, 3, GetEngine().GetClock().DeltaTime());
}

}  // namespace game
