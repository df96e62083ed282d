#pragma once
#include <cstdint>
#include <string>

#include "core/result.h"
#include "platform/json/json.h"

namespace ads {

// One format's ad unit per platform; Key is the Android value.
template <class T>
struct AdUnitKey {
    T Android{};
    T Ios{};
    T Huawei{};
    const T& Key() const { return Android; }
};

template <class T>
struct BasicAdKeyConfig {
    AdUnitKey<T> _rewarded, _interstitial, _banner;
    const T& Rewarded() const { return _rewarded.Key(); }
    const T& Interstitial() const { return _interstitial.Key(); }
    const T& Banner() const { return _banner.Key(); }
};

// Ad unit keys as numbers (placements).
using AdKeyConfig = BasicAdKeyConfig<std::int64_t>;

// Ad unit keys as strings, with a rewarded-interstitial unit too.
struct AdKeyConfigString : BasicAdKeyConfig<std::string> {
    AdUnitKey<std::string> _rewardedInterstitial;
    const std::string& RewardedInterstitial() const { return _rewardedInterstitial.Key(); }
};

// {"_rewarded": {"Android": 1, "Ios": 2, "Huawei": 3}, "_interstitial": ..., "_banner": ...}; an
// error names the path of the fault.
core::Result<AdKeyConfig> ReadAdKeyConfig(const platform::json::Json& json);

}  // namespace ads
