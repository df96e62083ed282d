/*
 * Brings the network up from its configuration asset and returns the ads it enables. The order
 * matters: the asset is read first, the mediation flags reach the agent before init, and the ads
 * are made last, because their constructors subscribe to the agent and may query it.
 */
#include "ads/networks/ironsource/iron_source_installer.h"

#include "ads/networks/config_asset.h"
#include "ads/networks/ironsource/iron_source_ads_config.h"
#include "ads/networks/ironsource/iron_source_banner_ad.h"
#include "ads/networks/ironsource/iron_source_interstitial_ad.h"
#include "ads/networks/ironsource/iron_source_rewarded_ad.h"
#include "core/tasks/cancellation.h"
#include "platform/ads/ad_device.h"

namespace ads {

core::Task<std::vector<std::shared_ptr<IAd>>> IronSourceAdSystemInstaller::InitializeAsync(std::stop_token token) {
    // Used for two cases: LoadConfigAsync throws it when there is no asset, and the check below
    // throws it when the asset is of another type.
    const std::string missing =
        std::string("Failed to load IronSourceAdsConfig make sure its in resources with name ") +
        IronSourceAdsConfig::ResourcesConfigName + " !";
    auto loading =
        LoadConfigAsync<IronSourceAdsConfig>(_runtime, IronSourceAdsConfig::ResourcesConfigName,
                                             IronSourceAdsConfig::TypeName, missing, IronSourceAdsConfig::Read);
    std::optional<IronSourceAdsConfig> config = co_await loading;
    // The loading task is not given the token, so a stop requested during the load takes effect
    // here, before the SDK is touched.
    core::ThrowIfCancelled(token);
    // An asset of another type is no configuration either.
    if (!config) throw AdError(missing);

    IronSourceMediationNetworkIntegrationHelper{config->_mediationNetworks}.Integrate(_agent, config->_isChildDirected);
    // Key gives the iOS key on an iPhone and the Android key on every other platform. All three ad
    // units are initialised; the enable flags below decide only which ad objects exist.
    _agent.init(config->Key(_runtime.device.Platform()), {"REWARDED_VIDEO", "INTERSTITIAL", "BANNER"});
    _agent.shouldTrackNetworkState(true);

    std::vector<std::shared_ptr<IAd>> ads;
    if (config->_enableRewarded) ads.push_back(std::make_shared<IronSourceRewardedAd>(_runtime, _agent));
    if (config->_enableBanner)
        ads.push_back(std::make_shared<IronSourceBannerAd>(
            _runtime, _agent, platform::ads::IronSourceBannerSize::Named(BannerSizesName(config->_bannerSizes)),
            config->_bannerPosition, config->_customBannerSize, config->_shouldUseAdmobAdaptiveBanner));
    if (config->_enableInterstitial) ads.push_back(std::make_shared<IronSourceInterstitialAd>(_runtime, _agent));
    co_return ads;
}

}  // namespace ads
