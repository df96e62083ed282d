#include "app/desktop_driver.h"

#include <algorithm>
#include <cstdio>

#include "app/game_session.h"
#include "app/startup_timing.h"
#include "backends/sdl/sdl_backend.h"
#include "core/log.h"
#include "engine/scene/scene.h"
#include "platform/system_clock.h"

namespace app {

int RunDesktop(GameSession& session, const Options& options, const std::filesystem::path& contentDir) {
    engine::Engine& eng = session.Engine();
    sdl::WindowOptions wo;
    wo.Logical = eng.GetScreen();
    wo.Software = options.software;
    auto window = sdl::SdlWindow::Open(wo);
    if (!window) {
        std::fprintf(stderr, "nestling: cannot open the game window: %s\n", window.Error().c_str());
        return 1;
    }
    int exitCode = 0;
    {
        sdl::SdlDrawer drawer((*window)->Renderer(), contentDir);
        sdl::SdlInput input;
        bool running = true;
        input.OnPointer = [&](const engine::PointerEvent& e) { eng.Input().Queue(e); };
        input.OnFocus = [&](bool focus) { session.SetFocus(focus); };
        input.OnQuit = [&] { running = false; };
        // A debug key adds an animal of a random unlocked formula, so the house can be tried
        // before the laboratory exists.
        input.OnKey = [&](const std::string& key) {
            if (key == "A" || key == "Space") session.SpawnRandomUnlocked();
        };

        platform::SystemClock clock;
        double last = clock.SecondsSinceStart();
        int frames = 0;
        while (running) {
            input.Poll(**window);
            double now = clock.SecondsSinceStart();
            // A stall (a dragged window, a debugger) must not become one giant step.
            double dt = std::min(now - last, 0.1);
            last = now;
            session.Frame(dt, clock.UtcNow());
            const engine::DrawList& list = eng.BuildDrawList();
            const engine::Camera* cam = eng.CurrentScene() ? eng.CurrentScene()->MainCamera() : nullptr;
            drawer.Draw(list, cam ? sdl::ViewTransform::FromCamera(*cam) : sdl::ViewTransform{});
            ++frames;
            if (frames == 1) StartupTiming::Instance().FirstFrame(options.timing, "desktop");
            bool lastFrame = options.quitAfterFrames > 0 && frames >= options.quitAfterFrames;
            if (lastFrame && options.screenshot) {
                auto written = (*window)->WritePng(*options.screenshot);
                if (!written) {
                    std::fprintf(stderr, "nestling: screenshot failed: %s\n", written.Error().c_str());
                    exitCode = 1;
                }
            }
            (*window)->Present();
            if (lastFrame) {
                // Quitting the way closing the window does: the game hears focus lost first.
                session.SetFocus(false);
                running = false;
            }
        }
    }
    return exitCode;
}

}  // namespace app
