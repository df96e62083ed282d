#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/simulated_network.h"
#include "platform/ads/superawesome/awesome_ads.h"

namespace platform::ads {

class SimulatedAwesomeAds;

class SimulatedSABanner : public ISABannerAd {
public:
    explicit SimulatedSABanner(SimulatedAwesomeAds& sdk) : _sdk(sdk) {}
    void setConfigurationProduction() override;
    void enableTestMode() override;
    void disableTestMode() override;
    void setPositionTop() override;
    void setPositionBottom() override;
    void setSize_300_50() override;
    void setSize_320_50() override;
    void setSize_728_90() override;
    void setSize_300_250() override;
    void load(int placement) override;
    void play() override;
    void close() override;

    int width = 0, height = 0;
    bool top = false, testMode = false, production = false;

private:
    SimulatedAwesomeAds& _sdk;
    int _loadedPlacement = 0;
    bool _loaded = false;
};

class SimulatedSAFullScreen : public ISAFullScreenAd {
public:
    SimulatedSAFullScreen(SimulatedAwesomeAds& sdk, std::string kind, SimulatedAdFormat format)
        : _sdk(sdk), _kind(std::move(kind)), _format(format) {}
    void setConfigurationProduction() override;
    void enableTestMode() override;
    void disableTestMode() override;
    void enableBackButton() override;
    void disableBackButton() override;
    void setOrientationPortrait() override;
    void setOrientationLandscape() override;
    void setOrientationAny() override;
    void enableCloseButtonWithWarning() override;
    void disableCloseButton() override;
    void enableCloseAtEnd() override;
    void disableCloseAtEnd() override;
    void ApplySettings() override;
    void load(int placement) override;
    bool hasAdAvailable(int placement) override;
    void play(int placement) override;

    // Settings as recorded, and as committed by ApplySettings.
    std::map<std::string, std::string> settings, applied;
    // Placements that hold an ad (the tests may put one there directly).
    std::map<int, bool> available;

private:
    void Set(const std::string& key, const std::string& value);
    SimulatedAwesomeAds& _sdk;
    std::string _kind;
    SimulatedAdFormat _format;
};

// AwesomeAds as the game expects it: loads by placement, reports through each class's callback,
// plays full-screen ads on the simulated screen. A video that ran to its end reports adEnded
// before adClosed (with RewardTiming::OnClose), after it (Late) or not at all (Never).
class SimulatedAwesomeAds : public IAwesomeAds, public SimulatedNetwork {
public:
    static constexpr const char* kNetwork = "super_awesome_ads";
    SimulatedAwesomeAds(const core::Clock& clock, SimulatedAdScreen& screen, std::uint64_t seed = 1);

    void init(bool loggingEnabled) override;
    std::shared_ptr<ISABannerAd> CreateBanner() override;
    ISAFullScreenAd& Interstitial() override { return _interstitial; }
    ISAFullScreenAd& Video() override { return _video; }

    SimulatedSAFullScreen& SimulatedInterstitial() { return _interstitial; }
    SimulatedSAFullScreen& SimulatedVideo() { return _video; }
    const std::vector<std::shared_ptr<SimulatedSABanner>>& Banners() const { return _banners; }
    bool Initialized() const { return _initialized; }

private:
    SimulatedSAFullScreen _interstitial;
    SimulatedSAFullScreen _video;
    std::vector<std::shared_ptr<SimulatedSABanner>> _banners;
    bool _initialized = false;
};

}  // namespace platform::ads
