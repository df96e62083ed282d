// Whole-file writes and reads through the shared storage, on the device's own file system and
// through the simulated file service, each beside a raw write/read of the same bytes; and a lock
// round trip.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/android_files/file_service_host.h"
#include "platform/android_files/simulated_file_service_library.h"
#include "storage/android/file_interface_connection.h"
#include "storage/file_interface_extensions.h"
#include "storage/simple_file_interface.h"

namespace {

// The fixture these benchmarks share: one temporary folder with "local" for the direct file
// interface and "device" for the simulated service, plus a connection to that service.
struct Bench {
    std::string folder;
    std::unique_ptr<storage::SimpleFileInterface> local;
    std::unique_ptr<platform::android::FileServiceHost> host;
    storage::android::FileInterfaceConnection::Connection connection;

    Bench() {
        std::string pattern = (std::filesystem::temp_directory_path() / "nestling-storage-bench-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        std::filesystem::create_directories(folder + "/local");
        local = std::make_unique<storage::SimpleFileInterface>(folder + "/local");
        // The host is started before TryCreate connects to it, with the same device folder that
        // the library gets and the same service name that TryCreate asks for. Keep both pairs
        // equal when changing either side.
        host = std::move(*platform::android::FileServiceHost::Start(folder + "/device", "com.bench.service"));
        auto library =
            std::make_shared<platform::android::SimulatedFileServiceLibrary>(folder + "/device", "com.bench");
        storage::android::FileInterfaceConnection::TryCreate({library}, "com.bench.service", connection);
    }
    ~Bench() {
        // Taken down in reverse: the client's connection, then the host that serves it, then the
        // files under both.
        connection.reset();
        host.reset();
        std::filesystem::remove_all(folder);
    }
    storage::IFileInterface& Service() { return *connection->FileInterface(); }
};

// Built on the first call and kept until the process exits, so the service starts once. Each
// caller reaches it before its timed loop, which keeps that start out of the figures.
Bench& TheBench() {
    static Bench bench;
    return bench;
}

std::vector<std::uint8_t> Payload(std::int64_t size) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // The product is cut to its low byte: i = 9 gives 279, stored as 23. As 31 is odd, each run of
    // 256 bytes holds every value once.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 31);
    return bytes;
}

void BM_RawWrite(benchmark::State& state) {
    auto bytes = Payload(state.range(0));
    std::string path = TheBench().folder + "/raw.bin";
    for (auto _ : state) {
        // O_TRUNC empties the file each time, so every pass writes from the start and the file
        // does not grow. There is no fsync, so the figure leaves out forcing the data to disk.
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
        ::close(fd);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_RawRead(benchmark::State& state) {
    auto bytes = Payload(state.range(0));
    std::string path = TheBench().folder + "/raw.bin";
    // Writes the file itself, so the read neither depends on BM_RawWrite having run nor meets a
    // file of another size left by an earlier Arg.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    ::close(fd);
    for (auto _ : state) {
        int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        std::vector<std::uint8_t> back(bytes.size());
        benchmark::DoNotOptimize(::read(in, back.data(), back.size()));
        ::close(in);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void WriteThrough(benchmark::State& state, storage::IFileInterface& fi) {
    auto bytes = Payload(state.range(0));
    std::string path = fi.RootPath() + "/whole.bin";
    for (auto _ : state)
        if (!storage::WriteAllBytes(fi, path, bytes)) state.SkipWithError("write failed");
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void ReadThrough(benchmark::State& state, storage::IFileInterface& fi) {
    auto bytes = Payload(state.range(0));
    std::string path = fi.RootPath() + "/whole.bin";
    if (!storage::WriteAllBytes(fi, path, bytes)) state.SkipWithError("write failed");
    for (auto _ : state) {
        auto back = storage::ReadAllBytes(fi, path);
        // Only the length is compared; checking every byte would add its own cost to the timing.
        if (!back || back->size() != bytes.size()) state.SkipWithError("read failed");
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_WriteAllBytes_Local(benchmark::State& state) { WriteThrough(state, *TheBench().local); }
void BM_ReadAllBytes_Local(benchmark::State& state) { ReadThrough(state, *TheBench().local); }
void BM_WriteAllBytes_Service(benchmark::State& state) { WriteThrough(state, TheBench().Service()); }
void BM_ReadAllBytes_Service(benchmark::State& state) { ReadThrough(state, TheBench().Service()); }

// One descriptor stays open for the whole run, so only the lock and unlock calls are timed.
// LOCK_NB makes flock return at once instead of waiting for another holder.
void BM_LockRoundTrip_Raw(benchmark::State& state) {
    std::string path = TheBench().folder + "/raw.lock";
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    for (auto _ : state) {
        ::flock(fd, LOCK_EX | LOCK_NB);
        ::flock(fd, LOCK_UN);
    }
    ::close(fd);
}

void LockRoundTrip(benchmark::State& state, storage::IFileInterface& fi) {
    auto lock = fi.CreateLockFile(fi.RootPath() + "/bench.lock");
    if (!lock) return state.SkipWithError("no lock file");
    for (auto _ : state)
        if (!(*lock)->Lock() || !(*lock)->Unlock()) state.SkipWithError("lock failed");
}

void BM_LockRoundTrip_Local(benchmark::State& state) { LockRoundTrip(state, *TheBench().local); }
void BM_LockRoundTrip_Service(benchmark::State& state) { LockRoundTrip(state, TheBench().Service()); }

// 4 << 10 is 4096 bytes (4 KiB) and 4 << 20 is 4194304 bytes (4 MiB).
constexpr std::int64_t kSmall = 4 << 10, kLarge = 4 << 20;

}  // namespace

// Registered in groups with the raw call first, so each figure is listed beside its floor.
BENCHMARK(BM_RawWrite)->Arg(kSmall)->Arg(kLarge);
BENCHMARK(BM_WriteAllBytes_Local)->Arg(kSmall)->Arg(kLarge);
BENCHMARK(BM_WriteAllBytes_Service)->Arg(kSmall)->Arg(kLarge);
BENCHMARK(BM_RawRead)->Arg(kSmall)->Arg(kLarge);
BENCHMARK(BM_ReadAllBytes_Local)->Arg(kSmall)->Arg(kLarge);
BENCHMARK(BM_ReadAllBytes_Service)->Arg(kSmall)->Arg(kLarge);
BENCHMARK(BM_LockRoundTrip_Raw);
BENCHMARK(BM_LockRoundTrip_Local);
BENCHMARK(BM_LockRoundTrip_Service);
