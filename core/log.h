#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace core {

enum class LogLevel : int { Information = 0, Warning = 1, Error = 2, Exception = 3 };

const char* LogLevelName(LogLevel level);

struct LogLine {
    LogLevel level;
    std::string text;
};

// The process-wide log. Sinks receive every line; any thread may log.
class Log {
public:
    using Sink = std::function<void(const LogLine&)>;
    using SinkId = int;

    static void Info(std::string_view text) { Write(LogLevel::Information, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Exception(std::string_view text) { Write(LogLevel::Exception, text); }
    static void Write(LogLevel level, std::string_view text);

    static SinkId AddSink(Sink sink);
    static void RemoveSink(SinkId id);

    // Whether lines also go to standard error (on by default; the scenario runner turns it off).
    static void SetConsole(bool enabled);
};

// Collects every line written while it exists: the tests' and the scenario runner's view of the log.
class CapturingLogSink {
public:
    CapturingLogSink();
    ~CapturingLogSink();
    CapturingLogSink(const CapturingLogSink&) = delete;
    CapturingLogSink& operator=(const CapturingLogSink&) = delete;

    std::vector<LogLine> Lines() const;
    std::vector<LogLine> Take();  // returns and forgets the lines so far
    int Count(LogLevel level, std::string_view text) const;
    bool Contains(std::string_view fragment) const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<LogLine> _lines;
    Log::SinkId _id;
};

}  // namespace core
