#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/tasks/task.h"

namespace ads {

class AdSystem;

// The network names ads are installed under.
struct AdNetworkNames {
    static constexpr const char* AdMob = "admob";
    static constexpr const char* IronSource = "ironsource";
    static constexpr const char* Kidoz = "kidoz";
    static constexpr const char* SuperAwesomeAds = "super_awesome_ads";
    static constexpr const char* Huawei = "huawei";
    static constexpr const char* Mock = "mock";
};

struct AdNetworkInfo {
    std::int32_t priority = 0;
    std::string network;
    bool enabled = false;
};

// Network settings: priorities, and which networks stay on.
struct AdNetworks {
    std::optional<std::vector<AdNetworkInfo>> config;

    bool Initialized() const { return config && !config->empty(); }
    // The first entry for `name`, or null.
    const AdNetworkInfo* GetNetworkInfo(const std::string& name) const;
    // Gives each installed ad its network's priority and disables the ads of every network that is
    // not listed as enabled (nothing is ever enabled here).
    void ApplyTo(AdSystem& system) const;

    // The stand-alone starter's settings when none are downloaded: only the mock network.
    static AdNetworks StandAloneDefaults();
};

// The module's stand-alone starter (the game starts the module through its own policy instead):
// installs, then applies the settings (none are downloaded in this build, so the defaults).
core::Task<void> AdsInitializeBehaviour(AdSystem& system);

}  // namespace ads
