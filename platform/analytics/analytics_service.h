#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// What the analytics service found when it checked what it needs on the device.
enum class DependencyStatus : std::int32_t {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther
};
const char* DependencyStatusName(DependencyStatus status);

using AnalyticsValue = std::variant<std::string, std::int64_t, double>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
    bool operator==(const AnalyticsParameter&) const = default;
};

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;  // in the order they are sent
    bool operator==(const AnalyticsEvent&) const = default;
};

// The analytics service: it takes events and gives nothing back. Main thread only.
//  - A start (CheckAndFixDependencies) reports once, on the main thread, whether the service can
//    run here; an implementation may report before the call returns.
//  - Events logged before collection is switched on are held and sent once it is; a service
//    whose collection is never switched on sends none of them.
//  - An event or parameter name that breaks the naming rules (CheckAnalyticsEvent) is logged as
//    an error and not sent.
class IAnalyticsService {
public:
    using StartDone = std::function<void(DependencyStatus)>;

    virtual ~IAnalyticsService() = default;

    virtual void CheckAndFixDependencies(StartDone done) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetSessionTimeoutDuration(std::int64_t milliseconds) = 0;
    virtual void LogEvent(const AnalyticsEvent& event) = 0;
};

}  // namespace platform
