#pragma once
#include <cstddef>
#include <deque>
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

// The process-wide log. Sinks receive every line; any thread may log. Sinks are called outside the
// log's lock, so a sink may log or wait on another thread that logs; a line logged from inside a
// sink goes to the console only, or a sink that logs would feed itself forever. Once RemoveSink
// returns, the sink is not running on any other thread and is never called again.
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

// Collects the lines written while it exists: the tests' and the scenario runner's view of the log.
// Keeps only the most recent `capacity` lines, so one that is never taken stays small.
class CapturingLogSink {
public:
    static constexpr std::size_t kDefaultCapacity = 1000;

    explicit CapturingLogSink(std::size_t capacity = kDefaultCapacity);
    ~CapturingLogSink();
    CapturingLogSink(const CapturingLogSink&) = delete;
    CapturingLogSink& operator=(const CapturingLogSink&) = delete;

    std::vector<LogLine> Lines() const;
    std::vector<LogLine> Take();  // returns and forgets the lines so far
    int Count(LogLevel level, std::string_view text) const;
    bool Contains(std::string_view fragment) const;
    void Clear();
    // Lines pushed out by newer ones since construction or the last Clear.
    std::size_t Dropped() const;

private:
    mutable std::mutex _mutex;
    std::deque<LogLine> _lines;
    std::size_t _capacity;
    std::size_t _dropped = 0;
    Log::SinkId _id;
};

}  // namespace core
