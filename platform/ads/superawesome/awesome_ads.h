#pragma once
#include <memory>

#include "core/event.h"

namespace platform::ads {

// The events the SDK reports to an ad's callback, with the placement they concern.
enum class SAEvent {
    adLoaded,
    adEmpty,
    adFailedToLoad,
    adAlreadyLoaded,
    adShown,
    adFailedToShow,
    adClicked,
    adEnded,
    adClosed
};
const char* SAEventName(SAEvent event);

// One banner object of the SDK.
class ISABannerAd {
public:
    virtual ~ISABannerAd() = default;
    virtual void setConfigurationProduction() = 0;
    virtual void enableTestMode() = 0;
    virtual void disableTestMode() = 0;
    virtual void setPositionTop() = 0;
    virtual void setPositionBottom() = 0;
    virtual void setSize_300_50() = 0;
    virtual void setSize_320_50() = 0;
    virtual void setSize_728_90() = 0;
    virtual void setSize_300_250() = 0;
    virtual void load(int placement) = 0;
    virtual void play() = 0;
    virtual void close() = 0;
    // The callback list (the SDK's setCallback); each subscriber filters by placement.
    core::Event<int, SAEvent> callback;
};

// The SDK's interstitial or video class; the close-button and close-at-end settings exist on the
// video only.
class ISAFullScreenAd {
public:
    virtual ~ISAFullScreenAd() = default;
    virtual void setConfigurationProduction() = 0;
    virtual void enableTestMode() = 0;
    virtual void disableTestMode() = 0;
    virtual void enableBackButton() = 0;
    virtual void disableBackButton() = 0;
    virtual void setOrientationPortrait() = 0;
    virtual void setOrientationLandscape() = 0;
    virtual void setOrientationAny() = 0;
    virtual void enableCloseButtonWithWarning() = 0;
    virtual void disableCloseButton() = 0;
    virtual void enableCloseAtEnd() = 0;
    virtual void disableCloseAtEnd() = 0;
    // Commits the settings made so far.
    virtual void ApplySettings() = 0;
    virtual void load(int placement) = 0;
    virtual bool hasAdAvailable(int placement) = 0;
    virtual void play(int placement) = 0;
    core::Event<int, SAEvent> callback;
};

// AwesomeAds: initialised once, then its banners, its interstitial class and its video class.
class IAwesomeAds {
public:
    virtual ~IAwesomeAds() = default;
    virtual void init(bool loggingEnabled) = 0;
    virtual std::shared_ptr<ISABannerAd> CreateBanner() = 0;
    virtual ISAFullScreenAd& Interstitial() = 0;
    virtual ISAFullScreenAd& Video() = 0;
};

}  // namespace platform::ads
