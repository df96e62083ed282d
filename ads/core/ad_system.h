#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "ads/core/ad.h"
#include "ads/core/ad_runtime.h"
#include "ads/core/app_playing_token_source.h"
#include "ads/core/load_ad_system.h"
#include "core/event.h"
#include "core/lifetime.h"
#include "core/tasks/task.h"

namespace ads {

enum class InitializeState : std::int32_t {
    None = 0,
    Initializing = 1,
    Initialized = 2,
    NoActiveNetworks = 3,
    NoSdks = 4,
    Canceled = 5,
    Failed = 6
};
const char* InitializeStateName(InitializeState state);

// What a registration's factory makes; an installer is one that also is an IInitializeAdSystem.
class AdSystemObject {
public:
    virtual ~AdSystemObject() = default;
};

// Initialises one network's SDK and gives its ads (possibly none).
class IInitializeAdSystem : public virtual AdSystemObject {
public:
    virtual core::Task<std::vector<std::shared_ptr<IAd>>> InitializeAsync(std::stop_token token) = 0;
};

// An installer that may decline to be used on this device.
class IValidateAdSystem : public virtual AdSystemObject {
public:
    virtual bool ShouldUse() = 0;
};

// One network registered in the app. `isAbstract` stands for a type that cannot be made; the
// factory stands for the constructor without arguments (it may throw).
struct AdSystemInitializerAttribute {
    std::string Type;
    std::string NetworkName;
    bool WorksInEditor = false;
    bool ForceEnabled = false;
    bool isAbstract = false;
    std::function<std::unique_ptr<AdSystemObject>()> create;
};

// The ad module's registry: installs the registered networks, gives each of their ads a loading
// driver, and answers which loaded ad of a kind may be shown now. It lives as long as the app;
// its ads are never removed. Main thread only.
class AdSystem {
public:
    AdSystem(AdRuntime& runtime, std::vector<AdSystemInitializerAttribute> registrations,
             std::weak_ptr<DestroyNotifyComponent> appRunning = {});
    ~AdSystem();
    AdSystem(const AdSystem&) = delete;
    AdSystem& operator=(const AdSystem&) = delete;

    core::Task<void> InstallAsync();

    // The installed ads that are T and pass `filter`, by ascending priority (ties in installation
    // order); empty when nothing is installed.
    template <class T>
    std::vector<T*> Get(const std::function<bool(const T&)>& filter = {}) const {
        std::vector<T*> out;
        if (_ads)
            for (const auto& ad : *_ads)
                if (T* t = dynamic_cast<T*>(ad.get()); t && (!filter || filter(*t))) out.push_back(t);
        std::stable_sort(out.begin(), out.end(), [this](const T* a, const T* b) {
            return GetPriority(dynamic_cast<const IAd*>(a)) < GetPriority(dynamic_cast<const IAd*>(b));
        });
        return out;
    }
    // The first of Get<T>() that can be displayed.
    template <class T>
    bool TryGetLoaded(T*& ad) const {
        for (T* candidate : Get<T>())
            if (dynamic_cast<const IAd*>(candidate)->CanBeDisplayed()) {
                ad = candidate;
                return true;
            }
        ad = nullptr;
        return false;
    }

    int GetPriority(const IAd* ad) const;
    // Stores nothing for no ad, but still raises RefreshState.
    void SetPriority(IAd* ad, int value);
    void SetActive(IAd* ad, bool active);
    InitializeState InitState() const { return _initState; }

    core::Event<> RefreshState;
    core::Event<> OnInitialized;

    // Every installed ad; null after a failed installation.
    const std::vector<std::shared_ptr<IAd>>* Ads() const { return _ads ? &*_ads : nullptr; }
    LoadAdSystems& Drivers() { return _drivers; }
    // Once a frame, on the main thread: the drivers.
    void Frame() { _drivers.Frame(); }
    // Ends with the registry: work that belongs to it (the installation) is bound to it.
    core::LifetimeToken Lifetime() const { return _lifetime.Token(); }

private:
    using Installer = std::pair<std::unique_ptr<AdSystemObject>, std::string>;
    core::Task<bool> InitializeAsync(std::vector<Installer>& pairs, std::stop_token token);

    AdRuntime& _runtime;
    std::vector<AdSystemInitializerAttribute> _registrations;
    // The app-running tracker, owned by whatever runs the app; none outside a running app.
    std::weak_ptr<DestroyNotifyComponent> _appRunning;
    // Every ad ever installed, kept alive for its driver even once _ads is gone.
    std::vector<std::shared_ptr<IAd>> _installed;
    std::optional<std::vector<std::shared_ptr<IAd>>> _ads;
    std::map<const IAd*, int> _priorityData;
    InitializeState _initState = InitializeState::None;
    // After the ads: the drivers go first, and unsubscribe from ads that still exist.
    LoadAdSystems _drivers;
    std::vector<std::pair<IAd*, core::Event<AdLoadState>::Token>> _loadTokens;
    core::Lifetime _lifetime;
};

}  // namespace ads
