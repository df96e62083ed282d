#pragma once
#include <string>

#include "ads/core/ad.h"
#include "ads/core/ad_base.h"
#include "ads/core/ad_system.h"
#include "core/result.h"
#include "platform/ads/simulated_ad_screen.h"
#include "platform/json/json.h"

namespace core {
class Clock;
}

namespace ads {

// The module's test network, "MockAdsConfig": no installer of the game registers it.
struct MockAdsConfig {
    static constexpr const char* ResourcesConfigName = "MockAdsConfig";
    static constexpr const char* TypeName = "MockAdsConfig";
    static constexpr double kLoadSeconds = 2;
    bool _enableBanner = true, _enableInterstitial = true, _enableRewarded = true;
    static core::Result<MockAdsConfig> Read(const platform::json::Json& asset);
};

// Every mock ad loads in 2 s of real time and shows on the simulated screen; the full-screen ones
// freeze the game's time while they are up (when given the clock to freeze).
struct MockScreen {
    platform::ads::SimulatedAdScreen& screen;
    core::Clock* freeze = nullptr;
};

class MockBannerAd : public AdBase<IBannerAd> {
public:
    MockBannerAd(AdRuntime& runtime, MockScreen screen) : AdBase(runtime, "MockBannerAd"), _screen(screen) {}
    core::Task<AdLoadState> RequestAsync(std::stop_token token) override;
    bool Show() override;
    void Hide() override;
    bool IsVisible() const override { return _isVisible; }
    int SizeInPixels() const override { return 50; }

protected:
    void OnEnabledChanged(bool enabled) override {
        if (!enabled) Hide();
    }

private:
    MockScreen _screen;
    bool _isVisible = false;
};

class MockInterstitialAd : public AdBase<IInterstitialAd> {
public:
    MockInterstitialAd(AdRuntime& runtime, MockScreen screen)
        : AdBase(runtime, "MockInterstitialAd"), _screen(screen) {}
    core::Task<AdLoadState> RequestAsync(std::stop_token token) override;
    core::Task<bool> ShowAsync() override;

private:
    MockScreen _screen;
};

class MockRewardedAd : public AdBase<IRewardedAd> {
public:
    MockRewardedAd(AdRuntime& runtime, MockScreen screen) : AdBase(runtime, "MockRewardedAd"), _screen(screen) {}
    core::Task<AdLoadState> RequestAsync(std::stop_token token) override;
    core::Task<bool> ShowAsync() override;

private:
    MockScreen _screen;
};

class MockAdSystemInstaller : public IInitializeAdSystem {
public:
    MockAdSystemInstaller(AdRuntime& runtime, MockScreen screen) : _runtime(runtime), _screen(screen) {}
    core::Task<std::vector<std::shared_ptr<IAd>>> InitializeAsync(std::stop_token token) override;

private:
    AdRuntime& _runtime;
    MockScreen _screen;
};

}  // namespace ads
