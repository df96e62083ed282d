#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/tasks/main_thread_queue.h"
#include "platform/analytics/simulated_analytics_service.h"

namespace platform {

// The analytics service for tests and the headless game: keeps what was sent. A start reports
// at once with Available unless told otherwise; a held start reports when the test finishes it,
// through the main-thread queue, as the real service's late callback would.
class MemoryAnalyticsService final : public SimulatedAnalyticsService {
public:
    explicit MemoryAnalyticsService(const core::MainThreadQueue& queue) : _poster(queue.GetPoster()) {}

    // What the following starts report.
    void SetStartResult(DependencyStatus status) { _startResult = status; }
    // Following starts wait for FinishStart.
    void HoldStart(bool hold = true) { _holdStart = hold; }
    // Posts the report of every waiting start; each runs at the queue's next Drain.
    void FinishStart();
    std::size_t StartsWaiting() const { return _waiting.size(); }

    void CheckAndFixDependencies(StartDone done) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetSessionTimeoutDuration(std::int64_t milliseconds) override;

    // Each sent event as "name key=value ...", for comparing in tests.
    std::vector<std::string> Lines() const;

    std::vector<AnalyticsEvent> events;  // sent, in order
    std::map<std::string, std::string> userProperties;
    std::int64_t sessionTimeoutMilliseconds = 0;
    int starts = 0;

protected:
    void Send(const AnalyticsEvent& event) override { events.push_back(event); }

private:
    core::MainThreadQueue::Poster _poster;
    DependencyStatus _startResult = DependencyStatus::Available;
    bool _holdStart = false;
    std::vector<std::pair<StartDone, DependencyStatus>> _waiting;
};

// "name key=value key=value": strings as they are, integers in decimal, doubles in their shortest
// round-trip form.
std::string EventLine(const AnalyticsEvent& event);

}  // namespace platform
