#pragma once
#include <exception>
#include <string>
#include <utility>

#include "ads/core/ad.h"
#include "ads/core/ad_runtime.h"
#include "ads/core/subscriptions.h"
#include "core/lifetime.h"
#include "core/tasks/cancellation.h"
#include "core/tasks/exception_text.h"

namespace ads {

// What every adapter shares: the enabled flag, the load state with its event, the network name.
template <class Interface>
class AdBase : public Interface {
public:
    bool Enabled() const override { return _enabled; }
    void SetEnabled(bool enabled) override {
        if (enabled == _enabled) return;
        _enabled = enabled;
        this->EnabledStateChanged.Raise(enabled);
        OnEnabledChanged(enabled);
    }
    AdLoadState LoadState() const override { return _loadState; }
    bool CanBeDisplayed() const override { return _loadState == AdLoadState::Loaded && _enabled; }
    const std::string& NetworkName() const override { return _networkName; }
    void SetNetworkName(std::string name) override { _networkName = std::move(name); }
    std::string Describe() const override { return std::string(_className) + "[" + _networkName + "]"; }
    const char* ClassName() const { return _className; }

protected:
    AdBase(AdRuntime& runtime, const char* className) : _runtime(runtime), _className(className) {}

    void SetLoadState(AdLoadState state) {
        _loadState = state;
        this->LoadStateChanged.Raise(state);
    }
    // After EnabledStateChanged: a banner hides itself when disabled.
    virtual void OnEnabledChanged(bool) {}

    // A request whose SDK call throws after it set Loading would stay Loading for ever, and its
    // driver would never try again: such an error first ends the request in FailedToLoad.
    void FailLoadOnError(const std::exception_ptr& error) {
        if (error && !core::IsCancellation(error) && _loadState == AdLoadState::Loading)
            SetLoadState(AdLoadState::FailedToLoad);
    }
    // Cancelled while it waited: LoadCanceled, then the cancellation.
    [[noreturn]] void CancelLoad() {
        SetLoadState(AdLoadState::LoadCanceled);
        throw core::OperationCancelled{};
    }

    AdRuntime& _runtime;
    Subscriptions _subscriptions;
    // Ends with the ad: timers and delayed calls of the ad check it.
    core::Lifetime _lifetime;

private:
    const char* _className;
    std::string _networkName;
    bool _enabled = true;
    AdLoadState _loadState = AdLoadState::None;
};

}  // namespace ads
