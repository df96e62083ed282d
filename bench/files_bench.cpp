// Remote files against a loopback host, in one run:
//  - a 256 MiB download through GetFileAsync into the cache, beside `curl -s -o` of the same URL;
//  - a cached hit (GetFileAsync of an up-to-date key), p50 and p99, beside stat + open + close;
//  - the index save of 10 000 keys (what the cache's own thread does once a second).
// GCC 12 at -O2 warns falsely that the std::string inside a task's optional Result may be used
// uninitialised, wherever a coroutine's result is kept in this file.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/tasks/main_thread_queue.h"
#include "core/tasks/spawn.h"
#include "core/tasks/worker_pool.h"
#include "files/cache/cache_index.h"
#include "files/client/web_file_client.h"
#include "platform/file_io.h"
#include "tests/platform/loopback_server.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Also the size the finished download is checked against and the byte count behind the throughput
// figures.
constexpr std::uint64_t kBigFile = 256ull * 1024 * 1024;

struct Folder {
    fs::path path;
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "nestling-files-bench-XXXXXX").string();
        // mkdtemp writes the generated name over the six X's, so it needs a writable buffer.
        path = ::mkdtemp(pattern.data());
    }
    // Deletes the files too, so declare a Folder before whatever works in it: locals are destroyed
    // in reverse order, and the client then goes first.
    ~Folder() { fs::remove_all(path); }
};

// The peak resident memory, after clearing the kernel's record of it.
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }
// Reads the VmHWM line, which is in kB: "VmHWM: 51200 kB" gives 50. stod skips the blanks and
// stops at the unit. Returns 0 where there is no such line.
double PeakMemoryMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

class Host {
public:
    Host() {
        platform::testing::LoopbackServer::Script big;
        // The body is given as a length, so no 256 MiB string is built here, in the process whose
        // memory is measured.
        big.generatedBytes = kBigFile;
        server.Set("/files/big.bin", big);
        server.Set("/files/small.json", std::string(2000, 'x'));
    }
    // Replaces the config with one that gives big.bin a new hash, while small.json stays at "1".
    // The hash is pasted into the JSON unescaped, so it must not contain quotes or backslashes.
    void Publish(const std::string& hash) {
        server.Set("/config.json", R"({"BaseUrl":")" + server.Url("/files") +
                                       R"(","FileInfos":[{"Key":"big.bin","Hash":")" + hash +
                                       R"("},{"Key":"small.json","Hash":"1"}]})");
    }
    platform::testing::LoopbackServer server;
};

// Results are taken through a task of no value: GCC 12 at -O2 warns falsely about an Outcome that
// holds a Result<std::string>.
template <class T>
core::Task<> Into(core::Task<T> task, std::optional<T>& out) {
    // `out` is a reference used after the await, so it must outlive the task; Run keeps it in a
    // local until the pumping is over.
    out.emplace(co_await std::move(task));
}

// Drives a task to its end on the calling thread. Work posted to the queue runs only when drained
// here, so the pump waits up to 5 ms for some, drains it and lets the task's state be looked at
// again.
template <class T>
T Run(core::MainThreadQueue& queue, core::Task<T> task) {
    std::optional<T> result;
    static_cast<void>(core::RunUntilDone(Into(std::move(task), result), [&] {
        queue.WaitForWork(std::chrono::milliseconds(5));
        queue.Drain();
    }));
    return std::move(*result);
}

// Times one full download per iteration. Publishing "v1", "v2" and so on makes the copy from the
// round before out of date, and the client reads the new config outside the timed part.
void BM_DownloadIntoCache(benchmark::State& state) {
    core::CapturingLogSink quiet;
    Host host;
    Folder folder;
    core::MainThreadQueue queue;
    core::WorkerPool pool(2);
    auto client = std::move(*files::WebFileClient::Create(host.server.Url("/config.json"), folder.path,
                                                          {{queue.GetPoster(), &pool}, nullptr, nullptr}));
    int round = 0;
    double peakGrowth = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string hash = "v";
        hash += std::to_string(++round);
        host.Publish(hash);
        static_cast<void>(Run(queue, client->InitializeAsync(true, {})));
        double before = PeakMemoryMiB();
        ResetPeakMemory();
        // After the reset the peak equals what is resident now, so the growth measured below
        // belongs to this download and not to an earlier round.
        before = PeakMemoryMiB();
        state.ResumeTiming();
        auto path = Run(queue, client->GetFileAsync("big.bin"));
        state.PauseTiming();
        if (!path || fs::file_size(*path) != kBigFile) state.SkipWithError("the download failed");
        // Keeps the worst round: growths of 3, 5 and 4 MiB report 5.
        peakGrowth = std::max(peakGrowth, PeakMemoryMiB() - before);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBigFile));
    state.counters["peak_growth_MiB"] = peakGrowth;
}
// Wall-clock time, because the transfer also runs on threads other than the benchmark's, whose CPU
// time would not be counted. The iteration count matches the curl run.
BENCHMARK(BM_DownloadIntoCache)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// The yardstick for BM_DownloadIntoCache: same server and same body. Each iteration also pays for
// starting a shell and curl, and overwrites the same output file.
void BM_CurlCommandLine(benchmark::State& state) {
    Host host;
    Folder folder;
    std::string command = "curl -s -o " + (folder.path / "big.bin").string() + " " + host.server.Url("/files/big.bin");
    for (auto _ : state)
        if (std::system(command.c_str()) != 0) state.SkipWithError("curl failed");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBigFile));
}
BENCHMARK(BM_CurlCommandLine)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// Sorts the caller's samples in place and needs at least one. With 1000 samples it picks indexes
// 500 and 990; dividing by 1000 turns nanoseconds into microseconds.
void Percentiles(benchmark::State& state, std::vector<double>& nanoseconds) {
    std::sort(nanoseconds.begin(), nanoseconds.end());
    state.counters["p50_us"] = nanoseconds[nanoseconds.size() / 2] / 1000;
    state.counters["p99_us"] = nanoseconds[nanoseconds.size() * 99 / 100] / 1000;
}

void BM_CachedHit(benchmark::State& state) {
    core::CapturingLogSink quiet;
    Host host;
    host.Publish("1");
    Folder folder;
    core::MainThreadQueue queue;
    core::WorkerPool pool(2);
    auto client = std::move(*files::WebFileClient::Create(host.server.Url("/config.json"), folder.path,
                                                          {{queue.GetPoster(), &pool}, nullptr, nullptr}));
    // Fetches the file once before timing, so that the loop finds it already in the cache.
    static_cast<void>(Run(queue, client->GetFileAsync("small.json")));
    std::vector<double> times;
    for (auto _ : state) {
        auto start = Clock::now();
        // A current copy is served without a request or a wait: the task finishes where it starts.
        auto outcome = core::RunUntilDone(
            client->GetFileAsync("small.json"), [] {}, 0);
        benchmark::DoNotOptimize(outcome);
        // The clock is read before push_back runs, so growth of the vector stays out of the
        // samples, though not out of the benchmark's own mean.
        times.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count());
        if (!outcome) state.SkipWithError("the hit waited");
    }
    Percentiles(state, times);
}
BENCHMARK(BM_CachedHit)->Unit(benchmark::kMicrosecond);

// Bare system calls on a file of the same 2000 bytes, sampled the same way as BM_CachedHit so that
// the percentiles can be set side by side. The content is never read.
void BM_StatOpenFloor(benchmark::State& state) {
    Folder folder;
    fs::path file = folder.path / "small.json";
    std::ofstream(file) << std::string(2000, 'x');
    std::vector<double> times;
    for (auto _ : state) {
        auto start = Clock::now();
        struct stat info {};
        ::stat(file.c_str(), &info);
        int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        ::close(fd);
        times.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count());
    }
    Percentiles(state, times);
}
BENCHMARK(BM_StatOpenFloor)->Unit(benchmark::kMicrosecond);

// Each iteration covers copying the entries, turning them into text and writing the file. The keys
// run from game-0 to game-9999 and share one hash.
void BM_IndexSave10k(benchmark::State& state) {
    Folder folder;
    std::vector<files::CacheEntry> entries;
    for (int i = 0; i < 10000; ++i)
        entries.push_back(
            {"CrossPromo/games/game-" + std::to_string(i) + ".json", "a1b2c3d4e5f6", files::NewFileBytes()});
    fs::path index = folder.path / "CacheFile.json";
    for (auto _ : state) {
        std::vector<files::CacheEntry> snapshot = entries;  // the save copies the entries under its lock
        if (!platform::WriteFileAtomic(index, files::WriteCacheIndex(snapshot))) state.SkipWithError("save failed");
    }
    // Taken after the loop, since the file exists only once a save has succeeded.
    state.counters["bytes"] = static_cast<double>(fs::file_size(index));
}
BENCHMARK(BM_IndexSave10k)->Unit(benchmark::kMillisecond);

// Parsing alone: the text is built once and never touches the disk. The entries match those of
// BM_IndexSave10k, so keep both loops alike if the figures are to be compared.
void BM_IndexRead10k(benchmark::State& state) {
    std::vector<files::CacheEntry> entries;
    for (int i = 0; i < 10000; ++i)
        entries.push_back(
            {"CrossPromo/games/game-" + std::to_string(i) + ".json", "a1b2c3d4e5f6", files::NewFileBytes()});
    std::string text = files::WriteCacheIndex(entries);
    for (auto _ : state) benchmark::DoNotOptimize(files::ParseCacheIndex(text));
}
BENCHMARK(BM_IndexRead10k)->Unit(benchmark::kMillisecond);

}  // namespace

// Defines main, so nothing linked into the same program may define another.
BENCHMARK_MAIN();
