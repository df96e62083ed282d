/*
 * Decides whether a logged event is refused, sent at once or held. Names are checked before
 * holding, so held events go to Send without another check.
 */
#include "platform/analytics/simulated_analytics_service.h"

#include <string>
#include <utility>

#include "core/log.h"
#include "platform/analytics/analytics_names.h"

namespace platform {

void SimulatedAnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
    _collectionEnabled = enabled;
    if (!enabled) return;
    // Taken out first, so that an event logged from within Send cannot change the list being
    // walked.
    std::vector<AnalyticsEvent> held = std::move(_held);
    _held.clear();
    _warnedFull = false;
    for (const AnalyticsEvent& event : held) Send(event);
}

void SimulatedAnalyticsService::LogEvent(const AnalyticsEvent& event) {
    if (core::Status valid = CheckAnalyticsEvent(event); !valid) {
        core::Log::Error("Analytics event not sent: " + valid.error().detail);
        return;
    }
    if (_collectionEnabled) {
        Send(event);
        return;
    }
    // With 1000 events held, the next one is dropped with a warning and later ones silently, until
    // collection is switched on.
    if (_held.size() < kMaxHeldEvents) {
        _held.push_back(event);
    } else if (!_warnedFull) {
        _warnedFull = true;
        core::Log::Warning("Analytics: " + std::to_string(kMaxHeldEvents) +
                           " events wait for data collection; later ones are dropped");
    }
}

}  // namespace platform
