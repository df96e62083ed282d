#include "app/desktop_driver.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "app/frame_pacer.h"
#include "app/game_session.h"
#include "app/picture_change.h"
#include "app/startup_timing.h"
#include "backends/sdl/sdl_audio_output.h"
#include "backends/sdl/sdl_backend.h"
#include "core/log.h"
#include "engine/scene/scene.h"
#include "platform/system_clock.h"

namespace app {
namespace {
// Without vsync the loop would draw as fast as it can while the picture stands still.
constexpr int kFramesPerSecond = 60;
// A chick from the game's own art: the picture a child looks for on the desktop.
constexpr const char* kIconArt = "baby_chick.png";
// The mint of the daycare's wainscot, so the sides of a wide window stay in the house's palette.
constexpr core::Color kBarColor{0xc4 / 255.0f, 0xea / 255.0f, 0xd6 / 255.0f, 1};
}  // namespace

bool DesktopAvailable() { return true; }

std::unique_ptr<platform::IAudioOutput> OpenDesktopAudio() {
    auto audio = sdl::SdlAudioOutput::Open();
    if (audio) return std::move(*audio);
    core::Log::Warning("The game plays silent: " + audio.error().Text());
    return nullptr;
}

int RunDesktop(GameSession& session, const Options& options, const std::filesystem::path& contentDir,
               StartupTiming& timing) {
    engine::Engine& eng = session.Engine();
    sdl::WindowOptions wo;
    wo.logical = eng.GetScreen();
    wo.software = options.software;
    auto window = sdl::SdlWindow::Open(wo);
    if (!window) {
        std::fprintf(stderr, "nestling: cannot open the game window: %s\n", window.error().Text().c_str());
        return 1;
    }
    if (auto icon = (*window)->SetIcon(contentDir / "art" / kIconArt); !icon) core::Log::Warning(icon.error().Text());
    int exitCode = 0;
    {
        sdl::SdlDrawer drawer((*window)->Renderer(), contentDir);
        drawer.SetBarColor(kBarColor);
        sdl::SdlInput input;
        bool running = true;
        input.onPointer = [&](const engine::PointerEvent& e) { eng.Input().Queue(e); };
        input.onFocus = [&](bool focus) { session.SetFocus(focus); };
        input.onQuit = [&] { running = false; };
        // Debug keys stand in for screens that do not exist yet: A or Space adds an animal of a
        // random unlocked formula (the laboratory), F feeds the first animal that wants it (the
        // food panel). For trying the ads by hand: I asks for an interstitial at a natural break,
        // B switches between the house (banner) and the pet book (no banner), E opens or closes
        // the ad module's demonstration screen.
        bool bannerScreen = false;
        input.onKey = [&](const std::string& key) {
            if (key == "A" || key == "Space") session.SpawnRandomUnlocked();
            if (key == "F") session.FeedOneAnimal();
            if (key == "I") session.AdPolicy().ShowInterstitial(game::AdSource::CollectEgg);
            if (key == "B") {
                bannerScreen = !bannerScreen;
                session.AdPolicy().UpdateBannerOnAction(bannerScreen ? game::BannerActionType::ShowHouse
                                                                     : game::BannerActionType::ShowPetBook);
            }
            if (key == "E") session.ToggleAdsUseExamples();
        };
        PictureChange picture;
        input.onExposed = [&] { picture.Forget(); };
        input.WatchBackground();

        platform::SystemClock clock;
        FramePacer pacer(kFramesPerSecond);
        double last = clock.SecondsSinceStart();
        int frames = 0;
        while (running) {
            {
                // The background watch may save from another thread; never in the middle of a frame.
                std::lock_guard held(input.Guard());
                input.Poll(**window);
                double now = clock.SecondsSinceStart();
                // A stall (a dragged window, a debugger) must not become one giant step.
                double dt = std::min(now - last, 0.1);
                last = now;
                session.Frame(dt, clock.UtcNow());
                const engine::DrawList& list = eng.BuildDrawList();
                const engine::Camera* cam = eng.CurrentScene() ? eng.CurrentScene()->MainCamera() : nullptr;
                const sdl::ViewTransform view = cam ? sdl::ViewTransform::FromCamera(*cam) : sdl::ViewTransform{};
                ++frames;
                const bool lastFrame = options.quitAfterFrames > 0 && frames >= options.quitAfterFrames;
                const bool wantShot = lastFrame && options.screenshot;
                const SDL_Point output = (*window)->OutputSize();
                const PictureView shown{view.center,
                                        view.orthographicSize,
                                        view.logical.width,
                                        view.logical.height,
                                        view.background,
                                        output.x,
                                        output.y};
                // A picture standing still stays on the window as it is: drawing it again would
                // only burn the battery.
                const bool changed = picture.Update(list, shown);
                if (changed || wantShot) drawer.Draw(list, view);
                if (frames == 1) timing.FirstFrame(options.timing, "desktop");
                if (wantShot) {
                    auto written = (*window)->WritePng(*options.screenshot);
                    if (!written) {
                        std::fprintf(stderr, "nestling: screenshot failed: %s\n", written.error().Text().c_str());
                        exitCode = 1;
                    }
                }
                if (changed || wantShot) (*window)->Present();
                // Quitting the way closing the window does: the game hears focus lost first.
                if (lastFrame) input.RequestQuit();
            }
            if (running) pacer.Wait();
        }
    }
    return exitCode;
}

}  // namespace app
