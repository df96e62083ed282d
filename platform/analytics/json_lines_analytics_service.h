#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/result.h"
#include "core/tasks/main_thread_queue.h"
#include "platform/analytics/simulated_analytics_service.h"

namespace platform {

// The analytics service of the desktop game: each sent event is appended to a file as one JSON
// line, {"event": name, "parameters": {name: value, ...}} with the parameters in their order.
// Each line reaches the operating system in one write, so a crash of the game loses no line it
// has sent. When the file cannot be written, one warning says why and events are dropped until a
// write succeeds again; nothing is thrown. Its start always finds what it needs and reports on
// the main-thread queue.
class JsonLinesAnalyticsService final : public SimulatedAnalyticsService {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    JsonLinesAnalyticsService(std::filesystem::path file, const core::MainThreadQueue& queue);
    ~JsonLinesAnalyticsService() override;
    JsonLinesAnalyticsService(const JsonLinesAnalyticsService&) = delete;
    JsonLinesAnalyticsService& operator=(const JsonLinesAnalyticsService&) = delete;

    void CheckAndFixDependencies(StartDone done) override;
    // The file holds events only.
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetSessionTimeoutDuration(std::int64_t) override {}

    const std::filesystem::path& File() const { return _file; }

protected:
    void Send(const AnalyticsEvent& event) override;

private:
    core::Status Append(std::string_view line);
    void Close();

    std::filesystem::path _file;
    core::MainThreadQueue::Poster _poster;
    int _fd = -1;
    bool _warned = false;
    // A write failed part way: the next line starts on a fresh line so the file still parses.
    bool _lineCut = false;
};

// The JSON line of one event, without its line break.
std::string EventJsonLine(const AnalyticsEvent& event);

}  // namespace platform
