/*
 * Installs the registered ad networks one after another and keeps their ads with priorities and
 * loading drivers. InstallAsync filters the registrations into usable installers, then
 * InitializeAsync awaits each in turn, names its ads and gives each a driver. Once all have run,
 * load changes of the ads are passed on as RefreshState, which priority and activity changes raise
 * as well. How the installation ended is read from _initState.
 */
#include "ads/core/ad_system.h"

#include <exception>

#include "core/log.h"
#include "core/tasks/cancellation.h"
#include "core/tasks/exception_text.h"

namespace ads {

const char* InitializeStateName(InitializeState state) {
    switch (state) {
        case InitializeState::None:
            return "None";
        case InitializeState::Initializing:
            return "Initializing";
        case InitializeState::Initialized:
            return "Initialized";
        case InitializeState::NoActiveNetworks:
            return "NoActiveNetworks";
        case InitializeState::NoSdks:
            return "NoSdks";
        case InitializeState::Canceled:
            return "Canceled";
        case InitializeState::Failed:
            return "Failed";
    }
    return "";
}

AdSystem::AdSystem(AdRuntime& runtime, std::vector<AdSystemInitializerAttribute> registrations,
                   std::weak_ptr<DestroyNotifyComponent> appRunning)
    : _runtime(runtime),
      _registrations(std::move(registrations)),
      _appRunning(std::move(appRunning)),
      _drivers(runtime) {}

AdSystem::~AdSystem() {
    // The handlers capture this, and an ad held elsewhere by shared_ptr can outlive the registry.
    for (auto& [ad, token] : _loadTokens) ad->LoadStateChanged.Remove(token);
}

core::Task<void> AdSystem::InstallAsync() {
    // NoSdks, Canceled and Failed count as installed too: the same registry gets no second try.
    NESTLING_ASSERT(_initState == InitializeState::None, "the ad system is installed once");
    constexpr const char* kAttribute = "AdSystemInitializerAttribute";
    if (_registrations.empty()) {
        core::Log::Error("Could not find AdSystemInitializerAttribute");
        _initState = InitializeState::NoSdks;
        co_return;
    }
    std::vector<Installer> pairs;
    for (const AdSystemInitializerAttribute& r : _registrations) {
        if (r.isAbstract) {
            core::Log::Error("Type " + r.Type + " passed to " + kAttribute + " should not be abstract!");
            continue;
        }
        std::unique_ptr<AdSystemObject> instance;
        try {
            if (r.create) instance = r.create();
        } catch (...) {
            core::Log::Exception(core::ExceptionText(std::current_exception()));
            core::Log::Error("Failed to create instance of " + r.Type +
                             " make sure it have a parameterless constructor.");
            continue;
        }
        // A registration without a factory leaves instance null, and the cast of null is null, so
        // it is rejected here too.
        if (!dynamic_cast<IInitializeAdSystem*>(instance.get())) {
            core::Log::Error("Type " + r.Type + " passed to " + kAttribute + " does not inherit IInitializeAdSystem");
            continue;
        }
        if (auto* validate = dynamic_cast<IValidateAdSystem*>(instance.get()); validate && !validate->ShouldUse())
            continue;
        pairs.emplace_back(std::move(instance), r.NetworkName);
    }
    if (pairs.empty()) {
        core::Log::Error("No valid ad systems!");
        _initState = InitializeState::NoSdks;
        // An empty list, so Ads() is not null here, while without registrations it stays null.
        _ads.emplace();
        co_return;
    }
    AppPlayingTokenSource source = AppPlayingTokenSource::Create(_appRunning.lock());
    core::Log::Info("AdSystem initializing!");
    std::stop_token token = source.Token();
    // pairs is taken by reference and lives in this coroutine, which therefore waits for the
    // installation to end before it returns.
    core::Task<bool> initializing = InitializeAsync(pairs, token);
    co_await initializing.Settle();
    source.Dispose();
}

core::Task<bool> AdSystem::InitializeAsync(std::vector<Installer>& pairs, std::stop_token token) {
    _ads.emplace();
    _initState = InitializeState::Initializing;
    try {
        for (auto& [instance, networkName] : pairs) {
            core::Log::Info("Initializing " + networkName);
            auto* installer = dynamic_cast<IInitializeAdSystem*>(instance.get());
            try {
                core::Task<std::vector<std::shared_ptr<IAd>>> installing = installer->InitializeAsync(token);
                std::vector<std::shared_ptr<IAd>> installed = co_await installing;
                // An installer may finish normally although the app stopped meanwhile; its ads are
                // then not registered.
                core::ThrowIfCancelled(token);
                for (auto& ad : installed) {
                    if (!ad) continue;
                    ad->SetNetworkName(networkName);
                    _ads->push_back(ad);
                    _installed.push_back(ad);
                    _drivers.Initialize(*ad);
                }
            } catch (const core::OperationCancelled&) {
                // Caught ahead of the general handler, which would log the cancellation as one
                // network's error and go on to the next.
                throw;
            } catch (...) {
                // If the second of three networks throws an error, the ads of the first and third
                // are still installed.
                core::Log::Exception(core::ExceptionText(std::current_exception()));
            }
        }
        // Subscribed after the loop, so load changes during the installation raise no
        // RefreshState.
        for (auto& ad : *_ads)
            _loadTokens.emplace_back(ad.get(), ad->LoadStateChanged.Add([this](AdLoadState) { RefreshState.Raise(); }));
        _initState = InitializeState::Initialized;
        OnInitialized.Raise();
        core::Log::Info("AdSystem initialized!");
        co_return true;
    } catch (const core::OperationCancelled&) {
        _initState = InitializeState::Canceled;
    } catch (...) {
        core::Log::Exception(core::ExceptionText(std::current_exception()));
        _ads.reset();
        _initState = InitializeState::Failed;
    }
    co_return false;
}

int AdSystem::GetPriority(const IAd* ad) const {
    if (!ad) return 0;
    auto it = _priorityData.find(ad);
    // Unset counts as 0, which Get's ascending order puts before 10 and after -5.
    return it == _priorityData.end() ? 0 : it->second;
}

void AdSystem::SetPriority(IAd* ad, int value) {
    if (ad) _priorityData[ad] = value;
    RefreshState.Raise();
}

void AdSystem::SetActive(IAd* ad, bool active) {
    // The registry does not listen to EnabledStateChanged, so a real change has to raise
    // RefreshState here.
    if (!ad || ad->Enabled() == active) return;
    ad->SetEnabled(active);
    RefreshState.Raise();
}

}  // namespace ads
