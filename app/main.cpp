// The nestling binary: the desktop game, or with --headless the game without a window, playing a
// scenario script.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/desktop_driver.h"
#include "app/frame_writer.h"
#include "app/game_session.h"
#include "app/options.h"
#include "app/scenario_runner.h"
#include "app/shared_storage.h"
#include "app/startup_timing.h"
#include "core/log.h"
#include "engine/scene/scene.h"
#include "platform/audio/audio_output.h"
#include "platform/data_dir.h"
#include "platform/process_info.h"
#include "platform/sqlite_stored_settings.h"
#include "platform/system_clock.h"

namespace {

// The default hangs on the binary's own folder, not the working directory, so the game can be
// started from anywhere: a binary in out/bin reads out/bin/../content.
std::filesystem::path ContentDir(const app::Options& o) {
    if (o.contentDir) return *o.contentDir;
    return platform::ExecutableDir() / ".." / "content";
}

// The whole script, from a file or ("-") standard input. A script that cannot be read is an error,
// never an empty script: a folder, a closed standard input and a failing disk all say so.
core::Result<std::string> ReadScript(const std::string& name) {
    const bool standardInput = name == "-";
    const std::string shown = standardInput ? "from standard input" : name;
    // Opening a folder for reading succeeds on Linux; it is the first read that fails, so a folder
    // is reported by the second error below, not by this one.
    int fd = standardInput ? STDIN_FILENO : ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return core::Fail(errno == ENOENT ? core::ErrorCode::NotFound : core::ErrorCode::Io,
                          "cannot read the script " + shown + ": " + std::strerror(errno));
    std::string text;
    char buffer[4096];
    int failure = 0;
    // A read may return fewer bytes than asked for, above all from a pipe, so only a result of 0
    // ends the text. A read interrupted by a signal (EINTR) matches no branch and is simply tried
    // again.
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            text.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            // Kept in a variable because the close below may change errno before the message is
            // built.
            failure = errno;
            break;
        }
    }
    // Standard input was not opened here, so it is left open.
    if (!standardInput) ::close(fd);
    // Text read before the failure is dropped, so half a script is never played.
    if (failure)
        return core::Fail(core::ErrorCode::Io, "cannot read the script " + shown + ": " + std::strerror(failure));
    return text;
}

// The script's commands, or nothing once the reason is printed. Read before any other file is
// opened: with standard input closed, the next file opened would take its place.
std::optional<std::vector<app::ScenarioCommand>> LoadScript(const std::string& name) {
    auto text = ReadScript(name);
    if (!text) {
        std::fprintf(stderr, "nestling: %s\n", text.error().Text().c_str());
        return std::nullopt;
    }
    std::istringstream in(*text);
    std::string error;
    auto parsed = app::ParseScenario(in, error);
    if (!parsed) std::fprintf(stderr, "%s\n", error.c_str());
    return parsed;
}

// Plays the commands on a session that has already been started and returns the process's exit
// status: 0, or 2 when the runner stops with an error.
int RunScript(app::GameSession& session, const std::vector<app::ScenarioCommand>& commands, const app::Options& o,
              const std::filesystem::path& contentDir, core::Ticks utcStart, app::StartupTiming& timing) {
    std::string error;

    app::ScenarioRunner runner(session, utcStart, std::cout);
    // The runner gets a plain pointer, so frames must stay alive while the script runs. The
    // pointer is null in a build without the desktop backend, and an empty path stands for no
    // --screenshot-dir.
    std::unique_ptr<app::IFrameWriter> frames = app::MakePngFrameWriter(contentDir);
    runner.SetFrameWriter(frames.get(),
                          o.screenshotDir ? std::filesystem::path(*o.screenshotDir) : std::filesystem::path());

    // The first simulated frame, so start-up can be measured headless too.
    runner.StepFrame();
    timing.FirstFrame(o.timing, "headless");
    if (!runner.Run(commands, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    return 0;
}

}  // namespace

// Each step returns at its first failure, and the session is built only when the options, script,
// content, settings and shared storage are all there. The status is 2 for a bad command line or
// script, and 1 when the desktop, a folder, the content or a store cannot be had.
int main(int argc, char** argv) {
    app::StartupTiming timing;
    std::string error;
    auto options = app::ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "nestling: %s\n%s", error.c_str(), app::UsageText());
        return 2;
    }
    // Tested after the whole command line has been parsed, so --help beside an unknown option
    // still ends as an error.
    if (options->help) {
        std::fputs(app::UsageText(), stdout);
        return 0;
    }
    if (!options->headless && !app::DesktopAvailable()) {
        std::fputs(app::kNoDesktopMessage, stderr);
        return 1;
    }
    std::vector<app::ScenarioCommand> commands;
    if (options->headless) {
        if (!options->script) {
            std::fprintf(stderr, "nestling: --headless needs --script FILE (or - for standard input)\n");
            return 2;
        }
        auto loaded = LoadScript(*options->script);
        if (!loaded) return 2;
        commands = std::move(*loaded);
    }

    auto dataDir = platform::ResolveDataDir(options->dataDir);
    if (!dataDir) {
        std::fprintf(stderr, "nestling: %s\n", dataDir.error().Text().c_str());
        return 1;
    }
    std::filesystem::path contentDir = ContentDir(*options);
    auto content = game::LoadGameContent(contentDir.string());
    if (!content) {
        std::fprintf(stderr, "nestling: %s\n", content.error().Text().c_str());
        return 1;
    }
    auto settings = platform::SqliteStoredSettings::Open(*dataDir / platform::SqliteStoredSettings::kFileName);
    if (!settings) {
        std::fprintf(stderr, "nestling: %s\n", settings.error().Text().c_str());
        return 1;
    }

    // The scenario runner prints only dumps on standard output; its log goes to the dumps.
    if (options->headless) core::Log::SetConsole(false);
    // Nothing below names shared, but it lives until main returns. Being declared before the
    // session, it is also destroyed after it.
    auto shared = app::SharedStorage::Open(options->device, options->app, dataDir->string());
    if (!shared) {
        std::fprintf(stderr, "nestling: %s\n", shared.error().Text().c_str());
        return 1;
    }

    platform::SystemClock clock;
    // The clock is read once, so the default seed, the session and the script runner all start
    // from the same moment.
    core::Ticks utcStart = clock.UtcNow();
    app::SessionOptions so;
    // seedGiven is needed because 0 is both the default of seed and a number the player may ask
    // for: --seed 0 must not fall back to the clock.
    so.seed = options->seedGiven ? options->seed : static_cast<std::uint64_t>(utcStart);
    so.utcStart = utcStart;
    so.dataDir = dataDir->string();
    so.saveFile = options->saveFile;
    so.startInHouse = options->startInHouse;
    so.screen = options->screen;
    so.analyticsFile = !options->headless;
    so.adsFill = options->adsFill;
    so.adsReward = options->adsReward;
    so.adsRewardDelaySeconds = options->adsRewardDelaySeconds;
    // The content and settings are moved into the session, so neither may be used after this line.
    // A headless game gets no audio output.
    app::GameSession session(std::move(*content), so, std::move(*settings),
                             options->headless ? nullptr : app::OpenDesktopAudio());
    session.Start();

    // Both paths need the started session, and what they return is the exit status.
    if (options->headless) return RunScript(session, commands, *options, contentDir, utcStart, timing);
    return app::RunDesktop(session, *options, contentDir, timing);
}
