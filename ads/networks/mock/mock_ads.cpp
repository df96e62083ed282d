/*
 * Simulates an ad network without an SDK: loads are timed waits and shows go to a simulated
 * screen. The three RequestAsync methods share MockLoad, which drives the ad's state through a
 * setter passed in by the ad. The full-screen ads share MockShow, which waits for the player to
 * close the view. The installer reads the config and creates the enabled ads.
 */
#include "ads/networks/mock/mock_ads.h"

#include <memory>

#include "ads/core/player_loop.h"
#include "ads/networks/config_asset.h"
#include "core/clock.h"
#include "core/tasks/cancellation.h"
#include "core/tasks/frame_scheduler.h"

namespace ads {
namespace {

// Loading for 2 s of real time, a frame at a time.
template <class Ad>
core::Task<AdLoadState> MockLoad(Ad& ad, AdRuntime& runtime, std::stop_token token,
                                 std::function<void(AdLoadState)> set) {
    // The setter is held by value in the coroutine, but ad and runtime are references, so both
    // must outlive the task.
    if (ad.LoadState() == AdLoadState::Loading) throw AdError(std::string(ad.ClassName()) + " already loading!");
    set(AdLoadState::Loading);
    // A load begun at 10.0 s ends on the first frame at or after 12.0 s.
    const double done = runtime.clock.RealtimeSinceStartup() + MockAdsConfig::kLoadSeconds;
    while (runtime.clock.RealtimeSinceStartup() < done) {
        // The state leaves Loading before the throw; otherwise the next request would be refused
        // as already loading.
        if (token.stop_requested()) {
            set(AdLoadState::LoadCanceled);
            throw core::OperationCancelled{};
        }
        co_await runtime.frames.NextFrame();
    }
    set(AdLoadState::Loaded);
    co_return AdLoadState::Loaded;
}

// Covers the screen until the player closes the view; whether the content ran to its end.
core::Task<bool> MockShow(AdRuntime& runtime, MockScreen screen, platform::ads::SimulatedAdFormat format) {
    // Empty means the view is still up; false means it was closed early and true that the content
    // ran to its end. The loop below tests for presence, so false ends it too. The callback shares
    // ownership, so the value does not depend on this coroutine's frame.
    auto closed = std::make_shared<std::optional<bool>>();
    if (!screen.screen.Open("mock", format, [closed](bool toTheEnd) { *closed = toTheEnd; })) co_return false;
    std::optional<GamePauser> pauser;
    // Time is frozen after the view has opened, so a refused Open pauses nothing.
    if (screen.freeze) pauser.emplace(GamePauser::Pause(*screen.freeze));
    while (!*closed) co_await runtime.frames.NextFrame();
    if (pauser) pauser->Dispose();
    co_return **closed;
}

}  // namespace

core::Result<MockAdsConfig> MockAdsConfig::Read(const platform::json::Json& asset) {
    MockAdsConfig c;
    AssetFields f(asset);
    f.Bool("_enableBanner", c._enableBanner)
        .Bool("_enableInterstitial", c._enableInterstitial)
        .Bool("_enableRewarded", c._enableRewarded);
    if (auto s = f.Done(); !s) return core::Fail(s.error());
    return c;
}

core::Task<AdLoadState> MockBannerAd::RequestAsync(std::stop_token token) {
    return MockLoad(*this, _runtime, std::move(token), [this](AdLoadState s) { SetLoadState(s); });
}

bool MockBannerAd::Show() {
    if (!CanBeDisplayed()) return false;
    _screen.screen.SetBanner("mock", true, SizeInPixels());
    _isVisible = true;
    VisibleStateChanged.Raise(this, true);
    return true;
}

void MockBannerAd::Hide() {
    if (!_isVisible) return;
    _screen.screen.SetBanner("mock", false);
    _isVisible = false;
    VisibleStateChanged.Raise(this, false);
}

core::Task<AdLoadState> MockInterstitialAd::RequestAsync(std::stop_token token) {
    return MockLoad(*this, _runtime, std::move(token), [this](AdLoadState s) { SetLoadState(s); });
}

core::Task<bool> MockInterstitialAd::ShowAsync() {
    if (!CanBeDisplayed()) co_return false;
    // The loaded ad is used up before the view opens; the end of the show comes from MockShow, not
    // from the load state.
    SetLoadState(AdLoadState::None);
    co_await MockShow(_runtime, _screen, platform::ads::SimulatedAdFormat::Interstitial);
    co_return true;
}

core::Task<AdLoadState> MockRewardedAd::RequestAsync(std::stop_token token) {
    return MockLoad(*this, _runtime, std::move(token), [this](AdLoadState s) { SetLoadState(s); });
}

core::Task<bool> MockRewardedAd::ShowAsync() {
    if (!CanBeDisplayed()) co_return false;
    SetLoadState(AdLoadState::None);
    // Pays when the content ran to its end; an early close or a view that did not open gives
    // false.
    co_return co_await MockShow(_runtime, _screen, platform::ads::SimulatedAdFormat::Rewarded);
}

core::Task<std::vector<std::shared_ptr<IAd>>> MockAdSystemInstaller::InitializeAsync(std::stop_token token) {
    const std::string missing = "Failed to load MockAdsConfig make sure its in resources with name MockAdsConfig !";
    auto loading = LoadConfigAsync<MockAdsConfig>(_runtime, MockAdsConfig::ResourcesConfigName, MockAdsConfig::TypeName,
                                                  missing, MockAdsConfig::Read);
    std::optional<MockAdsConfig> config = co_await loading;
    // A cancelled start throws as cancelled, even when the config is missing too.
    core::ThrowIfCancelled(token);
    if (!config) throw AdError(missing);
    std::vector<std::shared_ptr<IAd>> ads;
    if (config->_enableRewarded) ads.push_back(std::make_shared<MockRewardedAd>(_runtime, _screen));
    if (config->_enableBanner) ads.push_back(std::make_shared<MockBannerAd>(_runtime, _screen));
    if (config->_enableInterstitial) ads.push_back(std::make_shared<MockInterstitialAd>(_runtime, _screen));
    co_return ads;
}

}  // namespace ads
