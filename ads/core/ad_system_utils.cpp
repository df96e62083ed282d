#include "ads/core/ad_system_utils.h"

#include <cmath>

#include "core/log.h"
#include "platform/ads/ad_device.h"

namespace ads {

float AdSystemUtils::GetDPI(const platform::ads::IAdDevice& device) {
    auto metrics = device.GetDisplayMetrics();
    if (metrics) return (metrics->xdpi + metrics->ydpi) / 2;
    core::Log::Warning("Screen density is unavailable from the display metrics, using the engine's screen density");
    core::Log::Exception(metrics.error().Text());
    const float engineDpi = device.ScreenDpi();
    // Engines report 0 for a density they do not know; the banner sizes divide by it.
    return std::isfinite(engineDpi) && engineDpi > 0 ? engineDpi : kBaselineDpi;
}

int AdSystemUtils::GetPixelsHeight(const platform::ads::IAdDevice& device, int size) {
    return static_cast<int>(std::nearbyint(GetDPI(device) * static_cast<float>(size) / 160.0f));
}

}  // namespace ads
