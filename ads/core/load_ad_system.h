#pragma once
#include <limits>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

#include "ads/core/ad.h"
#include "ads/core/ad_runtime.h"
#include "core/lifetime.h"
#include "core/tasks/task.h"

namespace ads {

// Keeps one ad loaded for the life of the app: requests it on its first frame, and again
// `RetryDelay` seconds of real (unscaled) time after a request that did not load (twice that after
// one that failed with an error). Loaded or disabled, it does no work per frame. Main thread only.
class LoadAdSystem {
public:
    static constexpr float kLargestFloat = std::numeric_limits<float>::max();
    // What a reset sets `_retry` to; an authored RetryDelay must stay below it.
    static constexpr float kResetValue = 9999;

    LoadAdSystem(IAd& ad, AdRuntime& runtime);
    ~LoadAdSystem();
    LoadAdSystem(const LoadAdSystem&) = delete;
    LoadAdSystem& operator=(const LoadAdSystem&) = delete;

    float RetryDelay = 60;
    float InitMinRandom = 0;
    float InitMaxRandom = 0;

    // Once a frame: the start on the first, then the per-frame step while it is turned on.
    void Frame();
    void ResetRetryTimer() { _retry = kResetValue; }

    IAd& Ad() const { return _ad; }
    float Retry() const { return _retry; }
    bool Started() const { return _started; }
    bool StepTurnedOn() const { return _stepOn; }
    bool RequestInProgress() const { return _loadTaskRunning; }

private:
    void Start();
    void UpdateState();
    void Step();
    core::Task<void> LoadAdAsync();

    IAd& _ad;
    AdRuntime& _runtime;
    float _retry = 0;
    bool _started = false;
    bool _stepOn = false;
    bool _loadTaskRunning = false;
    std::optional<std::stop_source> _cancellationTokenSource;
    core::Event<bool>::Token _enabledToken = 0;
    core::Event<AdLoadState>::Token _loadToken = 0;
    core::Lifetime _lifetime;
};

// Every driver ever created, in creation order; entries stay until the list goes with the app.
class LoadAdSystems {
public:
    explicit LoadAdSystems(AdRuntime& runtime) : _runtime(runtime) {}

    LoadAdSystem& Initialize(IAd& ad);
    // Each enabled driver without a request in progress starts one on its next frame.
    void ResetAdSystemsRetryTimerValues();
    // The same for the drivers whose ad is a T.
    template <class T>
    void ResetAdSystemsRetryTimerValues() {
        for (auto& driver : _loadAdSystems)
            if (dynamic_cast<T*>(&driver->Ad())) driver->ResetRetryTimer();
    }
    // Once a frame, on the main thread.
    void Frame();
    const std::vector<std::unique_ptr<LoadAdSystem>>& All() const { return _loadAdSystems; }
    // The driver of `ad`, if it has one.
    LoadAdSystem* Find(const IAd& ad) const;

private:
    AdRuntime& _runtime;
    std::vector<std::unique_ptr<LoadAdSystem>> _loadAdSystems;
};

}  // namespace ads
