/*
 * Defines the boundary between the game and the mediation SDK: requests go in through virtual
 * methods, and outcomes come back through the event members. Load and show calls return nothing,
 * so a caller subscribes before making them; the two readiness queries can also be polled. Plain
 * structs carry errors, impression data and banner sizes across.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/event.h"

namespace platform::ads {

struct IronSourceError {
    int code = 0;
    std::string description;
};

struct IronSourceImpressionData {
    std::string adNetwork;
    std::string adUnit;
    std::string instanceName;
    // Optional, so a missing revenue can be told apart from a revenue of zero.
    std::optional<double> revenue;
};

// The SDK's banner size object, made from a size description ("BANNER", "LARGE", ...) or from a
// width and height.
struct IronSourceBannerSize {
    std::string description;
    int width = 0;
    int height = 0;
    // Named leaves this false, and SetAdaptive changes the flag without touching width or height.
    bool isAdaptive = false;

    static IronSourceBannerSize Named(const std::string& description);
    void SetAdaptive(bool adaptive) { isAdaptive = adaptive; }
};

// Values start at 1, so a zero value matches neither position.
enum class IronSourceBannerPosition { TOP = 1, BOTTOM = 2 };

// The mediation SDK's single agent, by the SDK's own names. Callbacks arrive on the main thread.
class IIronSourceAgent {
public:
    virtual ~IIronSourceAgent() = default;

    virtual void setMetaData(const std::string& key, const std::string& value) = 0;
    virtual void init(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
    virtual void shouldTrackNetworkState(bool track) = 0;
    virtual void onApplicationPause(bool paused) = 0;
    // Not const, so an implementation may change its own state while answering; the simulated one
    // logs the query.
    virtual bool isRewardedVideoAvailable() = 0;
    virtual void showRewardedVideo() = 0;
    virtual bool isInterstitialReady() = 0;
    virtual void loadInterstitial() = 0;
    virtual void showInterstitial() = 0;
    virtual void loadBanner(const IronSourceBannerSize& size, IronSourceBannerPosition position) = 0;
    virtual void hideBanner() = 0;
    virtual void displayBanner() = 0;

    core::Event<bool> onRewardedVideoAvailabilityChangedEvent;
    core::Event<> onRewardedVideoAdOpenedEvent;
    core::Event<const std::string&> onRewardedVideoAdRewardedEvent;  // the placement
    core::Event<> onRewardedVideoAdClosedEvent;
    core::Event<const IronSourceError&> onRewardedVideoAdShowFailedEvent;
    core::Event<> onInterstitialAdReadyEvent;
    core::Event<const IronSourceError&> onInterstitialAdLoadFailedEvent;
    core::Event<> onInterstitialAdShowSucceededEvent;
    core::Event<const IronSourceError&> onInterstitialAdShowFailedEvent;
    core::Event<> onInterstitialAdClosedEvent;
    core::Event<> onBannerAdLoadedEvent;
    core::Event<const IronSourceError&> onBannerAdLoadFailedEvent;
    // The data may be absent, so a handler must test it before reading a field.
    core::Event<const std::optional<IronSourceImpressionData>&> onImpressionSuccessEvent;
};

}  // namespace platform::ads
