#pragma once

namespace core {
class Clock;
class FrameScheduler;
class Random;
}  // namespace core

namespace platform::ads {
class IAdDevice;
class IAdResources;
}  // namespace platform::ads

namespace ads {

// What the ad module runs on: the clock (real, unscaled and game time), the frame waits, the
// engine's random numbers, the device and the resource assets. All outlive the module.
struct AdRuntime {
    const core::Clock& clock;
    core::FrameScheduler& frames;
    core::Random& random;
    platform::ads::IAdDevice& device;
    platform::ads::IAdResources& resources;
};

}  // namespace ads
