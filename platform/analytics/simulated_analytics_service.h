#pragma once
#include <cstddef>
#include <vector>

#include "platform/analytics/analytics_service.h"

namespace platform {

// What the simulated services share: events with bad names are refused with an error, and events
// logged while collection is off wait (up to kMaxHeldEvents) until it is switched on, so the
// moments of the first frames, before the start has reported, are not lost.
class SimulatedAnalyticsService : public IAnalyticsService {
public:
    static constexpr std::size_t kMaxHeldEvents = 1000;

    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void LogEvent(const AnalyticsEvent& event) override;

    bool CollectionEnabled() const { return _collectionEnabled; }
    std::size_t HeldEvents() const { return _held.size(); }

protected:
    // An event with valid names, while collection is on.
    virtual void Send(const AnalyticsEvent& event) = 0;

private:
    bool _collectionEnabled = false;
    bool _warnedFull = false;
    std::vector<AnalyticsEvent> _held;
};

}  // namespace platform
