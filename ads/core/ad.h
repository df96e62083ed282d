#pragma once
#include <cstdint>
#include <stop_token>
#include <string>

#include "ads/core/ad_states.h"
#include "core/event.h"
#include "core/tasks/task.h"

namespace ads {

// One loadable unit of one format on one network. Main thread only.
class IAd {
public:
    virtual ~IAd() = default;

    core::Event<bool> EnabledStateChanged;
    virtual bool Enabled() const = 0;
    // The same value again does nothing; otherwise stored, then EnabledStateChanged.
    virtual void SetEnabled(bool enabled) = 0;

    // Raised on every change the adapter makes, also to the value it had.
    core::Event<AdLoadState> LoadStateChanged;
    virtual AdLoadState LoadState() const = 0;
    // Completes with the load state that ends the request; a cancelled request ends LoadCanceled
    // and throws core::OperationCancelled.
    virtual core::Task<AdLoadState> RequestAsync(std::stop_token token) = 0;
    // Loaded and enabled.
    virtual bool CanBeDisplayed() const = 0;

    // The name of the network the ad was installed under.
    virtual const std::string& NetworkName() const = 0;
    virtual void SetNetworkName(std::string name) = 0;
    // "ClassName[network]", for the log.
    virtual std::string Describe() const = 0;
};

class IBannerAd : public IAd {
public:
    virtual bool Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsVisible() const = 0;
    core::Event<IBannerAd*, bool> VisibleStateChanged;
    // The banner's height on the screen in physical pixels, known once a request has started.
    virtual int SizeInPixels() const = 0;
};

class IInterstitialAd : public IAd {
public:
    // True when the ad was shown to the end.
    virtual core::Task<bool> ShowAsync() = 0;
};

class IRewardedAd : public IAd {
public:
    // True when the reward was earned.
    virtual core::Task<bool> ShowAsync() = 0;
};

// An ad whose network addresses its units by a numeric placement.
class IPlacementId {
public:
    virtual ~IPlacementId() = default;
    virtual std::int32_t PlacementId() const = 0;
};

}  // namespace ads
