#pragma once
#include <optional>
#include <string>

namespace ads {

// One impression as a network reported it.
struct AdImpressionData {
    std::string AdPlatform;
    std::string AdNetwork;
    std::string AdUnit;
    std::string AdFormat;
    std::string AdCurrency;
    std::optional<double> AdRevenue;
};

}  // namespace ads
