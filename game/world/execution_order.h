#pragma once

namespace game {

// The order of the per-frame components within a frame: the house's input first, then the
// animals, the items, the camera, the overlays and the ad drivers.
inline constexpr int kHouseInputOrder = -100;
inline constexpr int kAnimalsOrder = 0;
inline constexpr int kItemsOrder = 10;
inline constexpr int kCameraOrder = 20;
inline constexpr int kOverlaysOrder = 30;
inline constexpr int kAdDriversOrder = 40;

}  // namespace game
