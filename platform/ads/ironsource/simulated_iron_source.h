#pragma once
#include "platform/ads/ironsource/iron_source_agent.h"
#include "platform/ads/simulated_network.h"

namespace platform::ads {

// The mediation SDK as the game expects it to behave: after init it loads rewarded videos on its
// own and reports their availability; interstitials and banners load when asked; a load takes
// `loadSeconds`; the banner shows itself once loaded until hidden; shows go through the simulated
// screen. The control surface is the SimulatedNetwork's.
class SimulatedIronSource : public IIronSourceAgent, public SimulatedNetwork {
public:
    static constexpr const char* kNetwork = "ironsource";
    static constexpr const char* kPlacement = "DefaultRewardedVideo";
    // How long the SDK waits before it tries again to find a rewarded video after no fill.
    double rewardedRetrySeconds = 10;
    // isInterstitialReady answers true although no ready callback came.
    bool interstitialReadyWithoutCallback = false;

    SimulatedIronSource(const core::Clock& clock, SimulatedAdScreen& screen, std::uint64_t seed = 1)
        : SimulatedNetwork(kNetwork, clock, screen, seed) {}

    void setMetaData(const std::string& key, const std::string& value) override;
    void init(const std::string& appKey, const std::vector<std::string>& adUnits) override;
    void shouldTrackNetworkState(bool track) override;
    void onApplicationPause(bool paused) override;
    bool isRewardedVideoAvailable() override;
    void showRewardedVideo() override;
    bool isInterstitialReady() override;
    void loadInterstitial() override;
    void showInterstitial() override;
    void loadBanner(const IronSourceBannerSize& size, IronSourceBannerPosition position) override;
    void hideBanner() override;
    void displayBanner() override;

    bool Initialized() const { return _initialized; }
    bool Paused() const { return _paused; }
    bool BannerOnScreen() const;

private:
    void LoadRewarded();
    void Impression(const std::string& unit);

    bool _initialized = false, _paused = false;
    bool _rewardedAvailable = false, _rewardedLoading = false;
    bool _interstitialReady = false, _interstitialLoading = false;
    bool _bannerLoaded = false, _bannerLoading = false;
    int _bannerHeight = 0;
    bool _bannerAtTop = false;
};

}  // namespace platform::ads
