#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "app/game_session.h"
#include "backends/sdl/offscreen_renderer.h"
#include "engine/scene/scene.h"
#include "platform/memory_stored_settings.h"

namespace app {
namespace {

// Renders the real house through the desktop backend's software renderer, with no display.
TEST(HouseRenderSmokeTest, TheHouseDrawsARoomWithNestsAndEggs) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string contentDir = std::string(NESTLING_BUILD_DIR) + "/content";
    auto content = game::LoadGameContent(contentDir);
    ASSERT_TRUE(content) << content.error().Text();
    SessionOptions so;
    so.startInHouse = true;
    so.utcStart = core::TicksFromUnixMicros(1'767'225'600'000'000);
    GameSession session(std::move(*content), so, std::make_unique<platform::MemoryStoredSettings>());
    session.Start();
    session.SpawnRandomUnlocked();
    session.SpawnRandomUnlocked();
    for (int i = 0; i < 240; ++i) session.Frame(1.0 / 60, so.utcStart);

    engine::Engine& eng = session.Engine();
    auto frame = sdl::OffscreenRenderer::Create(414, 896, contentDir);
    ASSERT_TRUE(frame) << frame.error().Text();
    const engine::DrawList& list = eng.BuildDrawList();
    ASSERT_FALSE(list.Empty());
    (*frame)->Draw(list, sdl::ViewTransform::FromCamera(*eng.CurrentScene()->MainCamera()));

    // A picture, not a blank: many colours spread over the whole frame.
    std::set<std::uint32_t> colours;
    int opaque = 0;
    for (int y = 0; y < 896; y += 4)
        for (int x = 0; x < 414; x += 4) {
            sdl::Rgba8 p = (*frame)->PixelAt(x, y);
            // Blended soft edges may leave the surface's own alpha a step short of full.
            opaque += p.a >= 250 ? 1 : 0;
            colours.insert((std::uint32_t{p.r} << 16) | (std::uint32_t{p.g} << 8) | p.b);
        }
    EXPECT_GT(opaque, 104 * 224 * 99 / 100) << "the frame is covered";
    EXPECT_GT(colours.size(), 50u);
    auto written = (*frame)->WritePng(std::filesystem::temp_directory_path() / "nestling-house-smoke.png");
    EXPECT_TRUE(written) << written.error().Text();
}

}  // namespace
}  // namespace app
