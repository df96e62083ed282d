/*
 * Tries to keep each enabled ad loaded: once a frame its driver counts a retry timer up to
 * RetryDelay, then requests a load if the device has a network. Events of the ad switch stepping
 * on and off through UpdateState, while the end of a request can restart the timer. A driver only
 * refers to its ad, which must outlive it.
 */
#include "ads/core/load_ad_system.h"

#include "core/clock.h"
#include "core/log.h"
#include "core/random.h"
#include "core/tasks/spawn.h"
#include "platform/ads/ad_device.h"

namespace ads {

LoadAdSystem::LoadAdSystem(IAd& ad, AdRuntime& runtime) : _ad(ad), _runtime(runtime) {}

LoadAdSystem::~LoadAdSystem() {
    // Unsubscribed before the stop request, so a state the ad sets in answer to it does not reach
    // this driver.
    _ad.EnabledStateChanged.Remove(_enabledToken);
    _ad.LoadStateChanged.Remove(_loadToken);
    if (_cancellationTokenSource) _cancellationTokenSource->request_stop();
}

void LoadAdSystem::Frame() {
    if (!_started) Start();
    if (_stepOn) Step();
}

void LoadAdSystem::Start() {
    _started = true;
    _enabledToken = _ad.EnabledStateChanged.Add([this](bool) { UpdateState(); });
    _loadToken = _ad.LoadStateChanged.Add([this](AdLoadState) { UpdateState(); });
    UpdateState();
    // Drawn only when there is a range, so the default drivers leave the game's numbers alone.
    const float headStart =
        InitMaxRandom > InitMinRandom ? _runtime.random.Range(InitMinRandom, InitMaxRandom) : InitMinRandom;
    // Set after UpdateState, which for a disabled ad overwrites the timer. With RetryDelay 10 and
    // a head start of 3 it begins at 7, leaving 3 to wait.
    _retry = RetryDelay - headStart;
}

void LoadAdSystem::UpdateState() {
    const AdLoadState state = _ad.LoadState();
    if (_ad.Enabled() && state != AdLoadState::Loading && state != AdLoadState::Loaded) {
        _stepOn = true;
    } else {
        // Already past RetryDelay, so an ad that is enabled again can be requested without a wait.
        _retry = kLargestFloat;
        _stepOn = false;
    }
}

void LoadAdSystem::Step() {
    if (_loadTaskRunning) return;
    if (_ad.LoadState() == AdLoadState::Loaded) {
        _stepOn = false;
    } else if (_retry < RetryDelay) {
        _retry += _runtime.clock.UnscaledDeltaTime();
    } else if (_runtime.device.InternetReachability() != platform::ads::NetworkReachability::NotReachable) {
        // Raised before Spawn: set afterwards, it would stay up if the task ended within the call.
        _loadTaskRunning = true;
        core::Spawn(_lifetime.Token(), LoadAdAsync(), [this](const core::Outcome<void>&) { _loadTaskRunning = false; });
    } else {
        _retry = 0;
    }
}

core::Task<void> LoadAdSystem::LoadAdAsync() {
    _cancellationTokenSource.emplace();
    core::Task<AdLoadState> request = _ad.RequestAsync(_cancellationTokenSource->get_token());
    core::Outcome<AdLoadState> outcome = co_await request.Settle();
    if (outcome.IsCancelled()) co_return;
    if (outcome.IsError()) {
        core::Log::Error("Exception during RequestAsync for ad " + _ad.Describe());
        core::Log::Exception(outcome.Error().Text());
        // Twice the usual wait: with RetryDelay 10 the timer climbs from -10, so 20 pass, against
        // 10 after a load that merely failed.
        _retry = -RetryDelay;
        co_return;
    }
    if (outcome.Value() != AdLoadState::Loaded) _retry = 0;
}

LoadAdSystem& LoadAdSystems::Initialize(IAd& ad) {
    // Held by pointer, so the drivers' addresses, captured in their handlers, survive the vector's
    // growth.
    _loadAdSystems.push_back(std::make_unique<LoadAdSystem>(ad, _runtime));
    return *_loadAdSystems.back();
}

void LoadAdSystems::ResetAdSystemsRetryTimerValues() {
    for (auto& driver : _loadAdSystems) driver->ResetRetryTimer();
}

void LoadAdSystems::Frame() {
    // By index: a driver's step may install another.
    for (std::size_t i = 0; i < _loadAdSystems.size(); ++i) _loadAdSystems[i]->Frame();
}

LoadAdSystem* LoadAdSystems::Find(const IAd& ad) const {
    for (const auto& driver : _loadAdSystems)
        if (&driver->Ad() == &ad) return driver.get();
    return nullptr;
}

}  // namespace ads
