#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ads/core/ad_runtime.h"
#include "ads/core/ad_system.h"
#include "core/clock.h"
#include "core/log.h"
#include "core/random.h"
#include "core/tasks/frame_scheduler.h"
#include "core/tasks/spawn.h"
#include "platform/ads/ad_device.h"
#include "platform/ads/ad_resources.h"
#include "platform/ads/ironsource/simulated_iron_source.h"
#include "platform/ads/kidoz/simulated_kidoz.h"
#include "platform/ads/simulated_ad_screen.h"
#include "platform/ads/superawesome/simulated_awesome_ads.h"
#include "platform/json/json.h"

namespace ads::test {

// The ad module's world without an engine: a clock stepped by hand, the frame waits, the
// simulated device, assets, screen and SDKs, pumped in the engine's order (SDK callbacks, then
// the tasks waiting for the frame, then the drivers). The SDKs are made before anything that
// subscribes to them, so they go last.
class AdHarness {
public:
    static constexpr double kFrame = 1.0 / 60;

    AdHarness() : runtime{clock, frames, random, device, resources} {
        device.platform = platform::ads::PlatformKind::Android;
        device.hasBridge = true;
        device.metrics = {160, 160};
        resources.assets = DefaultAssets();
    }

    static platform::json::Json DefaultAssets() {
        using platform::json::Json;
        return Json{
            {"IronSourceAdsConfiguration",
             {{"type", "IronSourceAdsConfig"}, {"_androidKey", "android-key-secret"}, {"_iosKey", "ios-key"}}},
            {"KidozAdsConfiguration",
             {{"type", "KidozAdsConfig"}, {"_developerId", "dev-id"}, {"_securityToken", "kidoz-token-secret"}}},
            {"SuperAwesomeAdsConfiguration",
             {{"type", "SaAdsConfig"},
              {"_keyConfig",
               {{"_rewarded", {{"Android", 11}}},
                {"_interstitial", {{"Android", 12}}},
                {"_banner", {{"Android", 13}}}}}}},
            {"MockAdsConfig", {{"type", "MockAdsConfig"}}}};
    }

    // One frame of `seconds` of real time.
    void Frame(double seconds = kFrame) {
        clock.BeginFrame(seconds, 0);
        screen.Tick();
        ironSource.Pump();
        kidoz.Pump();
        superAwesome.Pump();
        resources.Pump();
        frames.ResumeAll();
        if (system) system->Frame();
    }
    void Run(double seconds) {
        for (long i = 0, n = std::lround(seconds / kFrame); i < n; ++i) Frame();
    }
    template <class F>
    bool RunUntil(F done, double most = 30) {
        for (long i = 0, n = std::lround(most / kFrame); i < n; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    // Starts `task` and runs frames until it ends.
    template <class T>
    core::Outcome<T> Await(core::Task<T> task, double most = 60) {
        auto result = core::RunUntilDone(
            std::move(task), [this] { Frame(); }, static_cast<int>(most / kFrame));
        EXPECT_TRUE(result.has_value()) << "the task did not end in " << most << " s";
        if (!result) return core::Outcome<T>::Cancelled();
        return std::move(*result);
    }

    std::vector<AdSystemInitializerAttribute> GameRegistrations();
    // Installs the game's three networks and runs until the installation has ended.
    void Install(std::vector<AdSystemInitializerAttribute> registrations);
    void InstallGameNetworks() { Install(GameRegistrations()); }

    template <class T>
    T* Find() {
        for (T* ad : system->Get<T>()) return ad;
        return nullptr;
    }

    core::CapturingLogSink log;
    core::Clock clock;
    core::FrameScheduler frames;
    core::Random random{3};
    platform::ads::SimulatedAdDevice device;
    platform::ads::MemoryAdResources resources;
    AdRuntime runtime;
    platform::ads::SimulatedAdScreen screen{clock};
    platform::ads::SimulatedIronSource ironSource{clock, screen};
    platform::ads::SimulatedKidoz kidoz{clock, screen};
    platform::ads::SimulatedAwesomeAds superAwesome{clock, screen};
    std::shared_ptr<DestroyNotifyComponent> appRunning = std::make_shared<DestroyNotifyComponent>();
    std::unique_ptr<AdSystem> system;
};

}  // namespace ads::test
