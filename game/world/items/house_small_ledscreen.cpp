/*
 * Starts the picture cycle on each enable and advances it by the elapsed frame time.
 */
#include "game/world/items/house_small_ledscreen.h"

#include "engine/loop/engine.h"

namespace game {

void HouseSmallLedscreen::OnEnable() {
    frames.interval = frameChangeInterval;
    frames.Begin();
}

void HouseSmallLedscreen::Update() { frames.Advance(GetEngine().GetClock().DeltaTime()); }

}  // namespace game
