#include "core/log.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <utility>

namespace core {
namespace {
struct Registry {
    std::mutex mutex;
    std::map<int, Log::Sink> sinks;
    int next = 1;
    std::atomic<bool> console{true};
};
Registry& Sinks() {
    static Registry r;
    return r;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Information: return "information";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    return "unknown";
}

void Log::Write(LogLevel level, std::string_view text) {
    auto& r = Sinks();
    LogLine line{level, std::string(text)};
    if (r.console.load()) std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), line.text.c_str());
    std::lock_guard lock(r.mutex);
    for (auto& [id, sink] : r.sinks) sink(line);
}

Log::SinkId Log::AddSink(Sink sink) {
    auto& r = Sinks();
    std::lock_guard lock(r.mutex);
    int id = r.next++;
    r.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(SinkId id) {
    auto& r = Sinks();
    std::lock_guard lock(r.mutex);
    r.sinks.erase(id);
}

void Log::SetConsole(bool enabled) { Sinks().console = enabled; }

CapturingLogSink::CapturingLogSink() {
    _id = Log::AddSink([this](const LogLine& line) {
        std::lock_guard lock(_mutex);
        _lines.push_back(line);
    });
}

CapturingLogSink::~CapturingLogSink() { Log::RemoveSink(_id); }

std::vector<LogLine> CapturingLogSink::Lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

std::vector<LogLine> CapturingLogSink::Take() {
    std::lock_guard lock(_mutex);
    return std::exchange(_lines, {});
}

int CapturingLogSink::Count(LogLevel level, std::string_view text) const {
    std::lock_guard lock(_mutex);
    int n = 0;
    for (auto& l : _lines) n += (l.level == level && l.text == text) ? 1 : 0;
    return n;
}

bool CapturingLogSink::Contains(std::string_view fragment) const {
    std::lock_guard lock(_mutex);
    for (auto& l : _lines)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

void CapturingLogSink::Clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
}

}  // namespace core
