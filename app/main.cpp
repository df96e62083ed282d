// The nestling binary: the desktop game, or with --headless the game without a window, playing a
// scenario script.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>

#include "app/desktop_driver.h"
#include "app/game_session.h"
#include "app/options.h"
#include "app/scenario_runner.h"
#include "app/startup_timing.h"
#include "backends/sdl/offscreen_renderer.h"
#include "core/log.h"
#include "engine/scene/scene.h"
#include "platform/data_dir.h"
#include "platform/process_info.h"
#include "platform/sqlite_stored_settings.h"
#include "platform/system_clock.h"

namespace {

std::filesystem::path ContentDir(const app::Options& o) {
    if (o.contentDir) return *o.contentDir;
    return platform::ExecutableDir() / ".." / "content";
}

int RunScript(app::GameSession& session, const app::Options& o, const std::filesystem::path& contentDir,
              core::Ticks utcStart) {
    std::vector<app::ScenarioCommand> commands;
    std::string error;
    {
        std::ifstream file;
        std::istream* in = &std::cin;
        if (*o.script != "-") {
            file.open(*o.script);
            if (!file) {
                std::fprintf(stderr, "nestling: cannot read the script %s\n", o.script->c_str());
                return 2;
            }
            in = &file;
        }
        auto parsed = app::ParseScenario(*in, error);
        if (!parsed) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
        commands = std::move(*parsed);
    }

    app::ScenarioRunner runner(session, utcStart, std::cout);
    std::unique_ptr<sdl::OffscreenRenderer> frame;
    runner.SetScreenshotWriter([&](const std::string& file, std::string& why) {
        engine::Engine& eng = session.Engine();
        if (!frame) {
            const engine::Screen& s = eng.GetScreen();
            auto made = sdl::OffscreenRenderer::Create(s.width, s.height, contentDir);
            if (!made) {
                why = "cannot render: " + made.Error();
                return false;
            }
            frame = std::move(*made);
        }
        const engine::Camera* cam = eng.CurrentScene() ? eng.CurrentScene()->MainCamera() : nullptr;
        frame->Draw(eng.BuildDrawList(), cam ? sdl::ViewTransform::FromCamera(*cam) : sdl::ViewTransform{});
        std::filesystem::path path = file;
        if (path.is_relative() && o.screenshotDir) path = std::filesystem::path(*o.screenshotDir) / path;
        auto written = frame->WritePng(path);
        if (!written) {
            why = "cannot write " + path.string() + ": " + written.Error();
            return false;
        }
        return true;
    });

    // The first simulated frame, so start-up can be measured headless too.
    runner.StepFrame();
    app::StartupTiming::Instance().FirstFrame(o.timing, "headless");
    if (!runner.Run(commands, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    app::StartupTiming::Instance();
    std::string error;
    auto options = app::ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "nestling: %s\n%s", error.c_str(), app::UsageText());
        return 2;
    }
    if (options->help) {
        std::fputs(app::UsageText(), stdout);
        return 0;
    }

    auto dataDir = platform::ResolveDataDir(options->dataDir);
    if (!dataDir) {
        std::fprintf(stderr, "nestling: %s\n", dataDir.error().detail.c_str());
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
        std::fprintf(stderr, "nestling: %s\n", settings.error().detail.c_str());
        return 1;
    }

    // The scenario runner prints only dumps on standard output; its log goes to the dumps.
    if (options->headless) core::Log::SetConsole(false);

    platform::SystemClock clock;
    core::Ticks utcStart = clock.UtcNow();
    app::SessionOptions so;
    so.seed = options->seedGiven ? options->seed : static_cast<std::uint64_t>(utcStart);
    so.utcStart = utcStart;
    so.dataDir = dataDir->string();
    app::GameSession session(std::move(*content), so, std::move(*settings));
    session.Start();

    if (options->headless) {
        if (!options->script) {
            std::fprintf(stderr, "nestling: --headless needs --script FILE (or - for standard input)\n");
            return 2;
        }
        return RunScript(session, *options, contentDir, utcStart);
    }
    return app::RunDesktop(session, *options, contentDir);
}
