/*
 * Passes the engine's frame and focus callbacks on to the ad system and pause forwarder.
 */
#include "ads/views/ad_drivers_step.h"

#include "ads/core/ad_system.h"
#include "ads/networks/ironsource/iron_source_installer.h"

namespace ads {

void AdDriversStep::Update() { _system.Frame(); }

// The flag is inverted: losing focus (false) arrives as a pause (true).
void AdDriversStep::OnApplicationFocus(bool hasFocus) { _pause.OnApplicationPause(!hasFocus); }

}  // namespace ads
