/*
 * Keeps events, user properties and the session timeout in memory where a test can read them. A
 * start is answered inside the call, or, while held, queued until FinishStart posts its report.
 */
#include "platform/analytics/memory_analytics_service.h"

#include <charconv>
#include <utility>

namespace platform {

void MemoryAnalyticsService::CheckAndFixDependencies(StartDone done) {
    ++starts;
    if (_holdStart) {
        // The result is fixed now: a later SetStartResult does not change a start already waiting.
        // An empty callback is kept as well and counts in StartsWaiting.
        _waiting.emplace_back(std::move(done), _startResult);
        return;
    }
    if (done) done(_startResult);
}

void MemoryAnalyticsService::FinishStart() {
    for (auto& [done, status] : _waiting)
        if (done) _poster.Post([done = std::move(done), status = status] { done(status); });
    // The callbacks were moved out above, so the entries must go. Holding stays on for later
    // starts.
    _waiting.clear();
}

void MemoryAnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
    userProperties[name] = value;
}

void MemoryAnalyticsService::SetSessionTimeoutDuration(std::int64_t milliseconds) {
    sessionTimeoutMilliseconds = milliseconds;
}

std::vector<std::string> MemoryAnalyticsService::Lines() const {
    std::vector<std::string> lines;
    lines.reserve(events.size());
    for (const AnalyticsEvent& event : events) lines.push_back(EventLine(event));
    return lines;
}

std::string EventLine(const AnalyticsEvent& event) {
    std::string line = event.name;
    for (const AnalyticsParameter& p : event.parameters) {
        line += ' ';
        line += p.name;
        line += '=';
        if (const auto* s = std::get_if<std::string>(&p.value)) {
            line += *s;
        } else if (const auto* i = std::get_if<std::int64_t>(&p.value)) {
            line += std::to_string(*i);
        } else {
            // The shortest form of a double needs at most 24 characters, so 32 are enough; 0.1
            // gives "0.1".
            char buffer[32];
            auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::get<double>(p.value));
            line.append(buffer, ec == std::errc() ? end : buffer);
        }
    }
    return line;
}

}  // namespace platform
