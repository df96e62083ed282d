// The save point and the restore: SaveHouse with its flush and a relaunch's load and restore, for a
// house of 200 animals among 60 items, each beside the floor of a raw write and fsync of the same bytes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/game_session.h"
#include "bench/furnished_content.h"
#include "core/log.h"
#include "engine/scene/scene.h"
#include "game/world/house.h"
#include "game/world/house_saver.h"
#include "game/world/save_document.h"
#include "platform/sqlite_stored_settings.h"

namespace {

namespace fs = std::filesystem;
constexpr core::Ticks kStart = core::TicksFromUnixMicros(1'767'225'600'000'000);
constexpr int kAnimals = 200;
constexpr int kItems = 60;

// One benchmark's own house: a fresh temporary folder, a settings database inside it and a started
// session with 200 animals spawned. Each benchmark function builds its own before its timed loop,
// so none of this set-up is measured.
struct Bench {
    fs::path folder;
    std::unique_ptr<app::GameSession> session;

    explicit Bench(bool saveFile) {
        core::Log::SetConsole(false);
        // mkdtemp replaces the six X's in place, so the pattern must be a writable string, and
        // afterwards it holds the real folder name.
        std::string pattern = (fs::temp_directory_path() / "nestling-save-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        game::GameContent content = bench::FurnishedContent(std::string(NESTLING_BUILD_DIR) + "/content", kItems);
        auto settings = platform::SqliteStoredSettings::Open(folder / platform::SqliteStoredSettings::kFileName);
        if (!settings) std::abort();
        app::SessionOptions so;
        so.utcStart = kStart;
        so.dataDir = folder.string();
        so.saveFile = saveFile;
        session = std::make_unique<app::GameSession>(std::move(content), so, std::move(*settings));
        session->Start();
        for (int i = 0; i < kAnimals; ++i) session->SpawnRandomUnlocked();
        session->Frame(1.0 / 60, kStart);
    }
    ~Bench() {
        // The session goes first because the settings store it was given was opened in this
        // folder. The error_code overload keeps a failed removal from throwing out of the
        // destructor.
        session.reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    // Looked up on every call, not kept, because Restart builds the scene again and a saver from
    // the earlier scene must not be reused.
    game::HouseSaver& Saver() { return *session->Engine().CurrentScene()->Services().Get<game::HouseSaver>(); }
};

void Counters(benchmark::State& state, Bench& b) {
    // Captured after the timed loop, so the counters describe the house as the run left it and the
    // extra serialising adds no measured time.
    const std::string text = game::WriteSaveDocument(game::HouseSaver::Capture(*b.session->House()));
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["animals"] = b.session->House()->AnimalCount();
    state.counters["items"] = static_cast<double>(b.session->House()->savableObjects.size());
}

void BM_SaveHouse(benchmark::State& state) {
    Bench b(state.range(0) != 0);
    for (auto _ : state)
        if (!b.Saver().SaveHouse(*b.session->House())) state.SkipWithError("save failed");
    Counters(state, b);
}
BENCHMARK(BM_SaveHouse)->Arg(0)->Arg(1)->ArgName("file")->Unit(benchmark::kMillisecond);

// A relaunch's part: the scene built again, the document read and parsed, the house restored.
void BM_LoadAndRestoreHouse(benchmark::State& state) {
    Bench b(state.range(0) != 0);
    // Saved once before timing, so that the first Restart already has a document to load.
    if (!b.Saver().SaveHouse(*b.session->House())) state.SkipWithError("save failed");
    for (auto _ : state) {
        b.session->Restart();
        // A restart that lost animals could look fast; comparing with the 200 spawned turns it
        // into an error.
        if (b.session->House()->AnimalCount() != kAnimals) state.SkipWithError("the house did not come back");
    }
    Counters(state, b);
}
BENCHMARK(BM_LoadAndRestoreHouse)->Arg(0)->Arg(1)->ArgName("file")->Unit(benchmark::kMillisecond);

// The floor: the same bytes written to one file and made durable, nothing else.
void BM_RawWriteAndFsync(benchmark::State& state) {
    Bench b(false);
    const std::string text = game::WriteSaveDocument(game::HouseSaver::Capture(*b.session->House()));
    const fs::path file = b.folder / "floor.bin";
    for (auto _ : state) {
        int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        // The tests run left to right: a short write counts as a failure and skips fsync, which
        // runs only once all the bytes have been handed over.
        if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) || ::fsync(fd) != 0)
            state.SkipWithError("write failed");
        ::close(fd);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_RawWriteAndFsync)->Unit(benchmark::kMillisecond);

}  // namespace
