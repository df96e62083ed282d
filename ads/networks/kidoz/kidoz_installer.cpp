/*
 * Brings the network up in a fixed sequence: load the config asset, hand its credentials to the
 * SDK, activate it, wait for initialisation, then build the ads. A missing config ends the
 * sequence with an AdError before the SDK is touched. The ads share the installer's runtime and
 * SDK by reference.
 */
#include "ads/networks/kidoz/kidoz_installer.h"

#include "ads/networks/config_asset.h"
#include "ads/networks/kidoz/kidoz_ads.h"
#include "ads/networks/kidoz/kidoz_ads_config.h"
#include "core/tasks/cancellation.h"

namespace ads {

core::Task<std::vector<std::shared_ptr<IAd>>> KidozAdSystemInstaller::InitializeAsync(std::stop_token token) {
    const std::string missing = std::string("Failed to load KidozAdsConfig make sure its in resources with name ") +
                                KidozAdsConfig::ResourcesConfigName + " !";
    auto loading = LoadConfigAsync<KidozAdsConfig>(_runtime, KidozAdsConfig::ResourcesConfigName,
                                                   KidozAdsConfig::TypeName, missing, KidozAdsConfig::Read);
    std::optional<KidozAdsConfig> config = co_await loading;
    // Cancellation is checked before the config, so a cancelled start is not reported as a missing
    // asset.
    core::ThrowIfCancelled(token);
    if (!config) throw AdError(missing);

    _sdk.SetPublisherId(config->_developerId);
    _sdk.SetSecurityToken(config->_securityToken);
    _sdk.Activate();
    while (!_sdk.isInitialised()) co_await _runtime.frames.NextFrame(token);

    // Disabled formats are left out, so the list may be empty.
    std::vector<std::shared_ptr<IAd>> ads;
    if (config->_enableRewarded) ads.push_back(std::make_shared<KidozRewardedAd>(_runtime, _sdk));
    if (config->_enableBanner) ads.push_back(std::make_shared<KidozBannerAd>(_runtime, _sdk, config->_bannerPosition));
    if (config->_enableInterstitial) ads.push_back(std::make_shared<KidozInterstitialAd>(_runtime, _sdk));
    co_return ads;
}

}  // namespace ads
