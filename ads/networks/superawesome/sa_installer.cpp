/*
 * Decides whether the SuperAwesome network may run on this device and, if so, builds its ads.
 * InitializeAsync loads the configuration, starts the SDK, then creates one ad for each enabled
 * kind with its placement taken from the key configuration.
 */
#include "ads/networks/superawesome/sa_installer.h"

#include <limits>

#include "ads/core/ad_system_utils.h"
#include "ads/networks/config_asset.h"
#include "ads/networks/superawesome/sa_ads.h"
#include "ads/networks/superawesome/sa_ads_config.h"
#include "core/log.h"
#include "core/tasks/cancellation.h"
#include "platform/ads/ad_device.h"

namespace ads {
namespace {

// The placements are kept as 64-bit numbers but addressed as 32-bit ones.
std::int32_t Placement(std::int64_t value, const char* key) {
    // Checked before the cast, which would otherwise change the number silently: 2147483647
    // passes, 2147483648 throws.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        throw std::invalid_argument(std::string(key) + ": placement " + std::to_string(value) +
                                    " is not a 32-bit integer");
    return static_cast<std::int32_t>(value);
}

}  // namespace

// Platforms other than Android are accepted without a version check. On Android an unknown API
// level counts as 0 and is refused; 25 is refused, 26 accepted.
bool SaAdSystemInstaller::ShouldUse() {
    if (_runtime.device.Platform() != platform::ads::PlatformKind::Android) return true;
    const int level = _runtime.device.AndroidApiLevel().value_or(0);
    core::Log::Info("this is the sdk level " + std::to_string(level));
    return level >= AndroidVersionCodes::Oreo;
}

core::Task<std::vector<std::shared_ptr<IAd>>> SaAdSystemInstaller::InitializeAsync(std::stop_token token) {
    const std::string missing = std::string("Failed to load SaAdsConfig make sure its in resources with name ") +
                                SaAdsConfig::ResourcesConfigName + " !";
    auto loading = LoadConfigAsync<SaAdsConfig>(_runtime, SaAdsConfig::ResourcesConfigName, SaAdsConfig::TypeName,
                                                missing, SaAdsConfig::Read);
    std::optional<SaAdsConfig> config = co_await loading;
    // Tested before the configuration, so a cancelled load ends as a cancellation rather than an
    // AdError, and the SDK is not started.
    core::ThrowIfCancelled(token);
    if (!config) throw AdError(missing);

    _sdk.init(_runtime.device.IsDebugBuild());
    std::vector<std::shared_ptr<IAd>> ads;
    // Placement runs only for an enabled kind, so a disabled one may have an out-of-range key. For
    // an enabled one the exception ends the whole installation, with the SDK already initialised
    // and no ads returned.
    if (config->_enableRewarded)
        ads.push_back(std::make_shared<SaRewardedAd>(
            _runtime, _sdk, Placement(config->_keyConfig.Rewarded(), "_keyConfig.Rewarded"), config->_rewardedConfig));
    if (config->_enableBanner)
        ads.push_back(std::make_shared<SaBannerAd>(
            _runtime, _sdk, Placement(config->_keyConfig.Banner(), "_keyConfig.Banner"), config->_bannerConfig));
    if (config->_enableInterstitial)
        ads.push_back(std::make_shared<SaInterstitialAd>(
            _runtime, _sdk, Placement(config->_keyConfig.Interstitial(), "_keyConfig.Interstitial"),
            config->_interstitialConfig));
    co_return ads;
}

}  // namespace ads
