/*
 * Passes log lines to standard error, when that is enabled, and to the registered sinks, on the
 * thread that wrote them. Writers copy the sink list under the registry's mutex and call the sinks
 * with it released; a call count and a removal flag per sink let RemoveSink wait for other threads
 * to leave. CapturingLogSink builds on this with a callback that fills its own mutex-guarded
 * deque.
 */
#include "core/log.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <utility>

namespace core {
namespace {

// Shared by the registry and the snapshots of running writers, so it outlives its removal from the
// map until the last of them lets go.
struct SinkEntry {
    explicit SinkEntry(Log::Sink s) : sink(std::move(s)) {}
    Log::Sink sink;
    std::atomic<int> calls{0};  // writers inside it, or about to be
    std::atomic<bool> removed{false};
};

struct Registry {
    std::mutex mutex;
    std::condition_variable callsEnded;
    std::map<int, std::shared_ptr<SinkEntry>> sinks;
    int next = 1;
    std::atomic<bool> console{true};
};
Registry& Sinks() {
    static Registry r;
    return r;
}

// The sink this thread is inside, if any.
thread_local const SinkEntry* tCurrentSink = nullptr;

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Information:
            return "information";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Exception:
            return "exception";
    }
    return "unknown";
}

void Log::Write(LogLevel level, std::string_view text) {
    auto& r = Sinks();
    LogLine line{level, std::string(text)};
    if (r.console.load()) std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), line.text.c_str());
    if (tCurrentSink) return;

    std::vector<std::shared_ptr<SinkEntry>> snapshot;
    {
        std::lock_guard lock(r.mutex);
        snapshot.reserve(r.sinks.size());
        for (auto& [id, entry] : r.sinks) snapshot.push_back(entry);
    }
    for (auto& entry : snapshot) {
        // Counted before `removed` is read, and RemoveSink sets `removed` before reading the count:
        // one of the two sees the other, so a removed sink is never entered after RemoveSink returns.
        entry->calls.fetch_add(1);
        if (!entry->removed.load()) {
            tCurrentSink = entry.get();
            try {
                entry->sink(line);
            } catch (...) {
                // A sink that throws loses its line; the others still get theirs.
            }
            tCurrentSink = nullptr;
        }
        entry->calls.fetch_sub(1);
        if (entry->removed.load()) {
            // Taking the mutex closes the gap between RemoveSink testing the count and going to
            // sleep; a notify in that gap would be lost and the wait could hang.
            std::lock_guard lock(r.mutex);
            r.callsEnded.notify_all();
        }
    }
}

Log::SinkId Log::AddSink(Sink sink) {
    auto& r = Sinks();
    std::lock_guard lock(r.mutex);
    int id = r.next++;
    r.sinks.emplace(id, std::make_shared<SinkEntry>(std::move(sink)));
    return id;
}

void Log::RemoveSink(SinkId id) {
    auto& r = Sinks();
    std::unique_lock lock(r.mutex);
    auto it = r.sinks.find(id);
    if (it == r.sinks.end()) return;
    std::shared_ptr<SinkEntry> entry = std::move(it->second);
    r.sinks.erase(it);
    entry->removed.store(true);
    // A sink removing itself from inside its own call must not wait for that call.
    const int own = tCurrentSink == entry.get() ? 1 : 0;
    // If two threads are inside a sink that removes itself, calls is 2 and own is 1, so this
    // returns once the other thread has left. Waiting releases the mutex, which writers need in
    // order to notify.
    r.callsEnded.wait(lock, [&] { return entry->calls.load() <= own; });
}

void Log::SetConsole(bool enabled) { Sinks().console = enabled; }

CapturingLogSink::CapturingLogSink(std::size_t capacity) : _capacity(capacity) {
    // Registered once the other members are ready, since another thread may call it before the
    // constructor ends. With capacity 2, a third line pushes out the first and _dropped becomes 1.
    _id = Log::AddSink([this](const LogLine& line) {
        std::lock_guard lock(_mutex);
        _lines.push_back(line);
        while (_lines.size() > _capacity) {
            _lines.pop_front();
            ++_dropped;
        }
    });
}

// Waits out calls on other threads, so none still touches the members destroyed after this body.
CapturingLogSink::~CapturingLogSink() { Log::RemoveSink(_id); }

std::vector<LogLine> CapturingLogSink::Lines() const {
    std::lock_guard lock(_mutex);
    return {_lines.begin(), _lines.end()};
}

std::vector<LogLine> CapturingLogSink::Take() {
    std::lock_guard lock(_mutex);
    std::vector<LogLine> taken(std::make_move_iterator(_lines.begin()), std::make_move_iterator(_lines.end()));
    // The moved-from lines are still in the deque and must go; _dropped keeps its count, unlike in
    // Clear.
    _lines.clear();
    return taken;
}

int CapturingLogSink::Count(LogLevel level, std::string_view text) const {
    std::lock_guard lock(_mutex);
    int n = 0;
    for (auto& l : _lines) n += (l.level == level && l.text == text) ? 1 : 0;
    return n;
}

bool CapturingLogSink::Contains(std::string_view fragment) const {
    std::lock_guard lock(_mutex);
    // An empty fragment matches as soon as one line is held.
    for (auto& l : _lines)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

void CapturingLogSink::Clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
    _dropped = 0;
}

std::size_t CapturingLogSink::Dropped() const {
    std::lock_guard lock(_mutex);
    return _dropped;
}

}  // namespace core
