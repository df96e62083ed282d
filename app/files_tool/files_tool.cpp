/*
 * Carries out one parsed command against a web file client, with results going out as JSON lines
 * and errors as prefixed text. RunFilesTool builds a Tool for the length of one call; Run creates
 * the client, waits for its initialization and goes on to the chosen command. The client's calls
 * are asynchronous tasks, and RunToEnd makes each a blocking call by draining the main-thread
 * queue whose poster the client was given. A failed key does not stop the keys after it; it makes
 * the exit status 1.
 */
#include "app/files_tool/files_tool.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

#include "core/tasks/main_thread_queue.h"
#include "core/tasks/spawn.h"
#include "core/tasks/worker_pool.h"
#include "files/client/web_file_client.h"
#include "platform/file_io.h"
#include "platform/json/json.h"
#include "platform/reachability/settable_internet_reachability.h"

namespace app {

namespace {

using namespace std::chrono_literals;

// The tool's thread is the client's home thread: it drains the queue until the task is done.
template <class T>
T RunToEnd(core::MainThreadQueue& queue, core::Task<T> task) {
    // The callback writes to this local by reference, which holds because the loop below does not
    // end before the outcome is set.
    std::optional<core::Outcome<T>> outcome;
    core::Spawn<T>(core::LifetimeToken::Forever(), std::move(task),
                   [&outcome](const core::Outcome<T>& done) { outcome.emplace(done); });
    while (!outcome) {
        // The wait is given 20 ms at a time, so the outcome is looked at again even when nothing
        // was queued. Without the drain, work posted to this thread would not run and a task that
        // needs it could not finish.
        queue.WaitForWork(20ms);
        queue.Drain();
    }
    if (outcome->HasValue()) return std::move(outcome->Value());
    // A task can also end with neither value nor error. That becomes a Cancelled error, so T has
    // to be a type that core::Fail converts to.
    return core::Fail(outcome->IsError() ? outcome->Error() : core::Error{core::ErrorCode::Cancelled, "stopped"});
}

// One line on standard error, redrawn as bytes arrive, at most once per whole percent.
class ProgressLine {
public:
    ProgressLine(std::ostream& err, std::string key) : _err(err), _key(std::move(key)) {}

    void Update(std::uint64_t done, std::uint64_t total) {
        std::lock_guard lock(_mutex);
        // A total of 0 gives -1, which avoids the division and selects the plain byte count below.
        // That form is redrawn on every call, since the test for an unchanged percent lets
        // negative values through.
        int percent = total > 0 ? static_cast<int>(done * 100 / total) : -1;
        if (_drawn && percent == _percent && percent >= 0) return;
        _percent = percent;
        _drawn = true;
        constexpr int width = 30;
        _err << '\r' << _key << ' ';
        if (percent >= 0) {
            // At 50 of 200 bytes percent is 25, and 25 * 30 / 100 rounds down to 7: seven marks
            // and 23 spaces.
            int filled = percent * width / 100;
            _err << '[' << std::string(filled, '#') << std::string(width - filled, ' ') << "] " << percent << '%';
        } else {
            _err << done << " bytes";
        }
        _err << "\033[K" << std::flush;
    }
    // Writes nothing if no progress was drawn, so Fetch can call it whether or not the bar is on.
    void Erase() {
        std::lock_guard lock(_mutex);
        if (_drawn) _err << "\r\033[K" << std::flush;
    }

private:
    std::mutex _mutex;
    std::ostream& _err;
    std::string _key;
    int _percent = -1;
    bool _drawn = false;
};

class Tool {
public:
    Tool(const FilesToolOptions& options, std::ostream& out, std::ostream& err, bool progressBar)
        : _options(options), _out(out), _err(err), _progressBar(progressBar) {}

    int Run() {
        auto reachability = std::make_shared<platform::SettableInternetReachability>(!_options.offline);
        auto created = files::WebFileClient::Create(_options.config, _options.cache,
                                                    {{_queue.GetPoster(), &_pool}, {}, reachability});
        if (!created) return Failed(created.error().Text());
        _client = std::move(*created);
        // Its outcome is the client's state; cached copies are served whatever it is.
        (void)RunToEnd(_queue, _client->InitializeAsync(false, {}));
        if (_options.command == "fetch") return Fetch();
        if (_options.command == "state") return State();
        if (_options.command == "list") return List();
        // The parser lets four commands through, so what reaches this point is clear. A new
        // command needs its own test above, or it would delete the cache.
        auto cleared = RunToEnd(_queue, _client->DeleteCache());
        return cleared ? 0 : Failed("clear: " + cleared.error().Text());
    }

private:
    int Failed(const std::string& line) {
        _err << "nestling-files: " << line << '\n';
        return 1;
    }

    core::Result<files::FileState> StateOf(const std::string& key) {
        return RunToEnd(_queue, _client->GetFileState(key, {}));
    }

    int Fetch() {
        int status = 0;
        for (const auto& key : _options.keys) {
            // Read before the fetch can change it: the downloaded field below compares this
            // earlier state with Ready.
            auto before = StateOf(key);
            auto parameters = std::make_shared<files::GetFileParameters>(key);
            auto progress = std::make_shared<ProgressLine>(_err, key);
            if (_progressBar)
                parameters->ProgressCallback = [progress](std::uint64_t done, std::uint64_t total) {
                    progress->Update(done, total);
                };
            auto path = RunToEnd(_queue, _client->GetFileAsync(parameters, {}));
            progress->Erase();
            if (!path) {
                status = Failed("fetch of " + key + ": " + path.error().Text());
                continue;
            }
            // A successful result can still hold an empty path, meaning there is no copy, so this
            // has to be caught before the path is used as a file.
            if (path->empty()) {
                status = Failed("fetch of " + key +
                                ": no copy could be had (the host does not list it and none "
                                "is cached, or its download failed)");
                continue;
            }
            auto after = StateOf(key);
            std::error_code error;
            auto bytes = std::filesystem::file_size(*path, error);
            if (!_options.out.empty()) {
                auto content = platform::ReadFile(*path);
                auto written = content ? platform::WriteFileAtomic(_options.out, *content)
                                       : core::Status(core::Fail(content.error()));
                if (!written) {
                    status =
                        Failed("fetch of " + key + ": cannot write " + _options.out + ": " + written.error().Text());
                    continue;
                }
            }
            platform::json::Json line;
            line["key"] = key;
            line["state"] = after ? files::FileStateName(*after) : "None";
            line["path"] = *path;
            line["downloaded"] = before && *before != files::FileState::Ready;
            // On an error file_size returns the largest unsigned value, so 0 is printed instead.
            line["bytes"] = error ? 0 : bytes;
            _out << line.dump() << '\n' << std::flush;
        }
        return status;
    }

    int PrintStates(const std::vector<std::string>& keys) {
        int status = 0;
        for (const auto& key : keys) {
            auto state = StateOf(key);
            if (!state) {
                status = Failed("state of " + key + ": " + state.error().Text());
                continue;
            }
            platform::json::Json line;
            line["key"] = key;
            line["state"] = files::FileStateName(*state);
            _out << line.dump() << '\n' << std::flush;
        }
        return status;
    }

    int State() { return PrintStates(_options.keys); }

    // Online, a failed initialization ends the command here; offline it is not held against the
    // listing, which goes ahead.
    int List() {
        if (!_options.offline && _client->InitState() == files::InitializationState::Failed)
            return Failed("the hosting configuration at " + _options.config + " could not be read");
        auto keys = RunToEnd(_queue, _client->ListFilesAsync("", {}));
        if (!keys) return Failed("list: " + keys.error().Text());
        return PrintStates(*keys);
    }

    const FilesToolOptions& _options;
    std::ostream& _out;
    std::ostream& _err;
    bool _progressBar;
    // The queue and pool are declared before the client, so the client is destroyed first, while
    // both of them still exist.
    core::MainThreadQueue _queue;
    core::WorkerPool _pool{2};
    std::unique_ptr<files::WebFileClient> _client;
};

}  // namespace

int RunFilesTool(const FilesToolOptions& options, std::ostream& out, std::ostream& err, bool progressBar) {
    return Tool(options, out, err, progressBar).Run();
}

}  // namespace app
