/*
 * Defines the load and show states of ads and the banner positions, with functions naming the
 * first two.
 */
#pragma once
#include <cstdint>

namespace ads {

// LoadAdSystem requests an enabled ad again in any state but Loading and Loaded.
enum class AdLoadState : std::int32_t { None = 0, Loading = 1, Loaded = 2, FailedToLoad = 3, LoadCanceled = 4 };
// Used inside the interstitial and rewarded adapters.
enum class AdShowState : std::int32_t {
    Shown = 0,
    Waiting = 1,
    Opening = 2,
    Showing = 3,
    Closed = 4,
    FailedToShow = 5
};
enum class BannerPosition : std::int32_t { TOP = 1, BOTTOM = 2 };

const char* AdLoadStateName(AdLoadState state);
const char* AdShowStateName(AdShowState state);

}  // namespace ads
