#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>
#include <thread>

#include "core/log.h"
#include "game/world/file_save_store.h"
#include "game/world/save_file.h"
#include "game/world/stored_settings_save_store.h"
#include "platform/sqlite_stored_settings.h"

namespace game {
namespace {

namespace fs = std::filesystem;

enum class Mode { StoredSettings, File };

std::unique_ptr<ISaveStore> StoreFor(Mode mode, platform::IStoredSettings& settings, const fs::path& folder) {
    if (mode == Mode::File) return std::make_unique<FileSaveStore>(folder);
    return std::make_unique<StoredSettingsSaveStore>(settings, folder);
}

// Every field of generation n carries n, so a document mixing two saves shows at once.
SavedHouse Generation(int n) {
    SavedHouse h;
    h.coins = n;
    h.energy = n;
    for (int i = 0; i < 40; ++i) {
        SavedAnimal a;
        a.animalId = "formula.bunny";
        a.nestId = "nest." + std::to_string(i);
        a.state.CurrentEggClicks = n;
        a.state.EggHatchTime = 638'700'000'000'000'000 + n;
        h.savedAnimals.push_back(std::move(a));
    }
    for (int i = 0; i < 8; ++i) h.foods.push_back(638'700'000'000'000'000 + n);
    return h;
}

bool Consistent(const SavedHouse& h) {
    if (h.energy != h.coins || h.savedAnimals.size() != 40 || h.foods.size() != 8) return false;
    for (const auto& a : h.savedAnimals)
        if (a.state.CurrentEggClicks != h.coins || a.state.EggHatchTime != 638'700'000'000'000'000 + h.coins)
            return false;
    for (core::Ticks t : h.foods)
        if (t != 638'700'000'000'000'000 + h.coins) return false;
    return true;
}

// The game as a relaunch finds it: the stored settings opened from the folder, the saved game read.
std::optional<SavedHouse> Relaunch(Mode mode, const fs::path& folder) {
    auto settings = platform::SqliteStoredSettings::Open(folder / platform::SqliteStoredSettings::kFileName);
    if (!settings) {
        ADD_FAILURE() << settings.error().Text();
        return std::nullopt;
    }
    auto store = StoreFor(mode, **settings, folder);
    return SaveFile(*store, **settings).Load(core::kUnixEpochTicks);
}

// The helper process: continues from the saved game and saves in a loop until it is killed,
// telling the parent through `ready` once it is under way and again after every save.
[[noreturn]] void SaveForever(Mode mode, const fs::path& folder, int ready) {
    auto settings = platform::SqliteStoredSettings::Open(folder / platform::SqliteStoredSettings::kFileName);
    if (!settings) ::_exit(3);
    auto store = StoreFor(mode, **settings, folder);
    SaveFile file(*store, **settings);
    auto loaded = file.Load(core::kUnixEpochTicks);
    if (!loaded) ::_exit(4);
    const char byte = 1;
    if (::write(ready, &byte, 1) != 1) ::_exit(5);
    for (int n = loaded->coins + 1;; ++n) {
        if (!file.Save(Generation(n))) ::_exit(6);
        (void)!::write(ready, &byte, 1);
    }
}

class SaveCrashTest : public ::testing::TestWithParam<Mode> {};

TEST_P(SaveCrashTest, AKillAtAnyMomentOfASaveLeavesAGameThatLoads) {
    std::string pattern = (fs::temp_directory_path() / "nestling-crash-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    core::CapturingLogSink quiet;
    int saveMicros = 0;
    {
        auto settings = platform::SqliteStoredSettings::Open(folder / platform::SqliteStoredSettings::kFileName);
        ASSERT_TRUE(settings.has_value());
        auto store = StoreFor(GetParam(), **settings, folder);
        SaveFile file(*store, **settings);
        (void)file.Load(0);  // a first launch: stores the version
        ASSERT_TRUE(file.Save(Generation(0)).has_value());
        // Kills are spread over about three saves, however fast this build and disk save.
        const auto begin = std::chrono::steady_clock::now();
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(file.Save(Generation(0)).has_value());
        saveMicros = static_cast<int>(
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin).count() /
            5);
    }

    std::mt19937 random(20260101);
    std::uniform_int_distribution<int> delayMicros(0, 3 * saveMicros + 200);
    int last = 0;
    int advanced = 0;
    constexpr int kKills = 100;
    for (int kill = 0; kill < kKills; ++kill) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe[0]);
            SaveForever(GetParam(), folder, pipe[1]);
        }
        ::close(pipe[1]);
        char byte = 0;
        bool started = ::read(pipe[0], &byte, 1) == 1;
        // Every other kill waits for one save to end first: a loaded machine slows the helper
        // more than the delays measured here, and kills must still land after saves, not only
        // inside the first one.
        if (started && kill % 2 == 1) started = ::read(pipe[0], &byte, 1) == 1;
        if (started) std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ::close(pipe[0]);
        ASSERT_TRUE(started && WIFSIGNALED(status)) << "the helper stopped by itself, status " << status;

        auto game = Relaunch(GetParam(), folder);
        ASSERT_TRUE(game.has_value()) << "kill " << kill << ": the saved game did not load";
        ASSERT_TRUE(Consistent(*game)) << "kill " << kill << ": a torn document, coins " << game->coins;
        ASSERT_GE(game->coins, last) << "kill " << kill << ": an older game came back";
        if (game->coins > last) ++advanced;
        last = game->coins;
    }
    EXPECT_GT(advanced, kKills / 5) << "kills should land between and inside saves, not only before the first";
    if (GetParam() == Mode::File) {
        for (const auto& e : fs::directory_iterator(folder))
            EXPECT_FALSE(e.path().filename().string().starts_with("gamedata.json.tmp-"))
                << "a relaunch clears what a cut-short write left: " << e.path();
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
}

INSTANTIATE_TEST_SUITE_P(BothModes, SaveCrashTest, ::testing::Values(Mode::StoredSettings, Mode::File),
                         [](const auto& param) { return param.param == Mode::File ? "File" : "StoredSettings"; });

}  // namespace
}  // namespace game
