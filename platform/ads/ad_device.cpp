/*
 * Answers the two questions that go through the Android bridge: both fail with Unavailable unless
 * platform is Android and hasBridge is set, and otherwise return the configured field.
 */
#include "platform/ads/ad_device.h"

namespace platform::ads {

core::Result<int> SimulatedAdDevice::AndroidApiLevel() const {
    if (platform != PlatformKind::Android || !hasBridge)
        return core::Fail(core::ErrorCode::Unavailable, "no Android bridge on this platform");
    return apiLevel;
}

core::Result<DisplayMetrics> SimulatedAdDevice::GetDisplayMetrics() const {
    if (platform != PlatformKind::Android || !hasBridge)
        return core::Fail(core::ErrorCode::Unavailable, "no Android bridge on this platform");
    return metrics;
}

}  // namespace platform::ads
