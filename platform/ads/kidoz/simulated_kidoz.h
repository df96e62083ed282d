#pragma once
#include "platform/ads/kidoz/kidoz_sdk.h"
#include "platform/ads/simulated_network.h"

namespace platform::ads {

// The children's network as the game expects it: it initialises `initSeconds` after it is
// activated (or never), loads each format when asked, reports a banner with no offers as such, and
// plays its full-screen ads on the simulated screen.
class SimulatedKidoz : public IKidozSdk, public SimulatedNetwork {
public:
    static constexpr const char* kNetwork = "kidoz";
    double initSeconds = 0.5;
    bool initNeverFinishes = false;

    SimulatedKidoz(const core::Clock& clock, SimulatedAdScreen& screen, std::uint64_t seed = 1)
        : SimulatedNetwork(kNetwork, clock, screen, seed) {}

    void SetPublisherId(const std::string& publisherId) override;
    void SetSecurityToken(const std::string& securityToken) override;
    void Activate() override;
    bool isInitialised() override { return _initialised; }
    void loadBanner(bool autoShow, int position) override;
    void showBanner() override;
    void hideBanner() override;
    bool getIsInterstitialLoaded() override;
    void loadInterstitialAd(bool autoShow) override;
    void showInterstitial() override;
    void loadRewardedAd(bool autoShow) override;
    void showRewarded() override;

    const std::string& PublisherId() const { return _publisherId; }
    const std::string& SecurityToken() const { return _securityToken; }

private:
    std::string _publisherId, _securityToken;
    bool _initialised = false;
    bool _bannerLoaded = false, _interstitialLoaded = false, _rewardedLoaded = false;
};

}  // namespace platform::ads
