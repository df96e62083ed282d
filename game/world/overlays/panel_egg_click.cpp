/*
 * Each frame this puts the view at a fixed offset to the right of and above its animal, and does
 * nothing when there is no animal.
 */
#include "game/world/overlays/panel_egg_click.h"

#include "engine/scene/scene_object.h"
#include "game/world/developed_stage.h"
#include "game/world/execution_order.h"
#include "game/world/overlays/overlay_placement.h"

namespace game {

int PanelEggClick::ExecutionOrder() const { return kOverlaysOrder; }

void PanelEggClick::Update() {
    if (DevelopedStage* a = animal.Get())
        PlaceOverWorld(Object(), a->Object().WorldPosition() + core::Vec3{kRightOfAnimal, kAboveAnimal, 0});
}

}  // namespace game
