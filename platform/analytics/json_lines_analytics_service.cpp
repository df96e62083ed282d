/*
 * Writes each event as a line of JSON to a file that is opened at the first event and kept open.
 * Send builds the line and Append writes it; a failure closes the file, so the next event tries to
 * open it again.
 */
#include "platform/analytics/json_lines_analytics_service.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <nlohmann/json.hpp>
#include <utility>

#include "core/log.h"
#include "platform/os_error.h"

namespace platform {

std::string EventJsonLine(const AnalyticsEvent& event) {
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    // If two parameters share a name, the later value replaces the earlier one in its place.
    for (const AnalyticsParameter& p : event.parameters)
        std::visit([&](const auto& v) { parameters[p.name] = v; }, p.value);
    nlohmann::ordered_json line = {{"event", event.name}, {"parameters", std::move(parameters)}};
    // A name from the content may not be valid UTF-8; it must not cost the event.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

JsonLinesAnalyticsService::JsonLinesAnalyticsService(std::filesystem::path file, const core::MainThreadQueue& queue)
    : _file(std::move(file)), _poster(queue.GetPoster()) {}

JsonLinesAnalyticsService::~JsonLinesAnalyticsService() { Close(); }

void JsonLinesAnalyticsService::CheckAndFixDependencies(StartDone done) {
    if (done) _poster.Post([done = std::move(done)] { done(DependencyStatus::Available); });
}

void JsonLinesAnalyticsService::Send(const AnalyticsEvent& event) {
    if (core::Status written = Append(EventJsonLine(event) + '\n'); !written) {
        // _warned limits a run of failures to one warning; a successful write arms it again.
        if (!_warned) core::Log::Warning("Analytics events are dropped: " + written.error().Text());
        _warned = true;
        return;
    }
    _warned = false;
}

core::Status JsonLinesAnalyticsService::Append(std::string_view line) {
    if (_fd < 0) {
        do {
            _fd = ::open(_file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        } while (_fd < 0 && errno == EINTR);
        if (_fd < 0) return core::Fail(OsError("cannot open", _file, errno));
    }
    std::string text;
    if (_lineCut) {
        // `line` is pointed at `text`, which therefore has to live until the loop ends.
        text = "\n";
        text += line;
        line = text;
    }
    std::size_t done = 0;
    while (done < line.size()) {
        // write may take fewer bytes than asked, so the loop goes on from `done`.
        ssize_t n = ::write(_fd, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that returns 0 sets no errno, so EIO stands in for it.
            int error = n < 0 ? errno : EIO;
            // If 15 of 40 bytes were written, the next line starts with a line break. An earlier
            // cut is kept when this attempt wrote nothing.
            _lineCut = _lineCut || done > 0;
            // Opened again at the next event: the folder may have come back or space been freed.
            Close();
            return core::Fail(OsError("cannot write", _file, error));
        }
        done += static_cast<std::size_t>(n);
    }
    _lineCut = false;
    return core::Ok();
}

void JsonLinesAnalyticsService::Close() {
    if (_fd >= 0) ::close(_fd);
    // Resetting to -1 makes a second Close harmless and tells Append to open again.
    _fd = -1;
}

}  // namespace platform
