/*
 * Keeps a tappable button above one egg: Start and Update both reposition it through Follow, and a
 * tap asks the animal to hatch early. Each use looks up the animal again, and without one the
 * button stays where it was and ignores taps.
 */
#include "game/world/upgrade_button_stand_in.h"

#include "engine/scene/scene_object.h"
#include "game/world/developed_stage.h"
#include "game/world/execution_order.h"

namespace game {
namespace {
constexpr float kAboveAnimal = 3.3f;
}  // namespace

int UpgradeButtonStandIn::ExecutionOrder() const { return kOverlaysOrder; }

void UpgradeButtonStandIn::Follow() {
    if (DevelopedStage* a = _animal.Get())
        Object().SetWorldPosition(a->Object().WorldPosition() + core::Vec3{0, kAboveAnimal, 0});
}

void UpgradeButtonStandIn::OnClick() {
    if (DevelopedStage* a = _animal.Get()) a->UpgradeToEarlyHatchedStage();
}

// Over the egg it belongs to, whatever lies beneath.
int UpgradeButtonStandIn::GetSortingOrder() {
    DevelopedStage* a = _animal.Get();
    // One above the egg's order, so the button wins a tap where both overlap: 5 gives 6.
    return a ? a->GetSortingOrder() + 1 : 0;
}

}  // namespace game
