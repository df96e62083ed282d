// Start-up and frame costs of the game, in process: what happens between main() and the first
// frame, headless and through the software renderer, and the cost of a frame afterwards.
#include <benchmark/benchmark.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>

#include "app/game_session.h"
#include "backends/sdl/image_cache.h"
#include "backends/sdl/offscreen_renderer.h"
#include "engine/scene/scene.h"
#include "platform/memory_stored_settings.h"

namespace {

const std::string kContent = std::string(NESTLING_BUILD_DIR) + "/content";
constexpr core::Ticks kStart = core::TicksFromUnixMicros(1'767'225'600'000'000);

game::GameContent Content() {
    auto c = game::LoadGameContent(kContent);
    if (!c) std::abort();
    return std::move(*c);
}

std::unique_ptr<app::GameSession> NewSession() {
    app::SessionOptions so;
    so.utcStart = kStart;
    return std::make_unique<app::GameSession>(Content(), so, std::make_unique<platform::MemoryStoredSettings>());
}

void BM_LoadContent(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Content());
}
BENCHMARK(BM_LoadContent)->Unit(benchmark::kMillisecond);

// Content, scene start-up and the first simulated frame: the headless start.
void BM_StartToFirstHeadlessFrame(benchmark::State& state) {
    core::Log::SetConsole(false);
    for (auto _ : state) {
        auto session = NewSession();
        session->Start();
        session->Frame(1.0 / 60, kStart);
        benchmark::DoNotOptimize(session->House());
    }
}
BENCHMARK(BM_StartToFirstHeadlessFrame)->Unit(benchmark::kMillisecond);

// The same plus the first picture through the software renderer, pictures decoded from disk.
void BM_StartToFirstRenderedFrame(benchmark::State& state) {
    core::Log::SetConsole(false);
    for (auto _ : state) {
        auto session = NewSession();
        session->Start();
        session->Frame(1.0 / 60, kStart);
        auto frame = sdl::OffscreenRenderer::Create(414, 896, kContent);
        const engine::Camera* cam = session->Engine().CurrentScene()->MainCamera();
        (*frame)->Draw(session->Engine().BuildDrawList(), sdl::ViewTransform::FromCamera(*cam));
        benchmark::DoNotOptimize((*frame)->PixelAt(200, 400));
    }
}
BENCHMARK(BM_StartToFirstRenderedFrame)->Unit(benchmark::kMillisecond);

// A steady frame of a full house: every nest taken and animals on the floor.
void BM_HouseFrame(benchmark::State& state) {
    core::Log::SetConsole(false);
    auto session = NewSession();
    session->Start();
    for (int i = 0; i < 20; ++i) session->SpawnRandomUnlocked();
    core::Ticks now = kStart;
    for (auto _ : state) {
        now += core::kTicksPerSecond / 60;
        session->Frame(1.0 / 60, now);
    }
}
BENCHMARK(BM_HouseFrame)->Unit(benchmark::kMicrosecond);

void BM_RenderHouseFrame(benchmark::State& state) {
    core::Log::SetConsole(false);
    auto session = NewSession();
    session->Start();
    for (int i = 0; i < 20; ++i) session->SpawnRandomUnlocked();
    session->Frame(1.0 / 60, kStart);
    auto frame = sdl::OffscreenRenderer::Create(414, 896, kContent);
    const engine::Camera* cam = session->Engine().CurrentScene()->MainCamera();
    for (auto _ : state) {
        (*frame)->Draw(session->Engine().BuildDrawList(), sdl::ViewTransform::FromCamera(*cam));
        benchmark::DoNotOptimize((*frame)->PixelAt(200, 400));
    }
}
BENCHMARK(BM_RenderHouseFrame)->Unit(benchmark::kMillisecond);

// Decoding one creature picture, and the pass that spreads colour under its transparent edge.
void BM_DecodeCreaturePicture(benchmark::State& state) {
    const std::string path = kContent + "/art/adult_unicorn.png";
    for (auto _ : state) {
        int w = 0, h = 0, n = 0;
        unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &n, 4);
        if (state.range(0)) sdl::BleedIntoTransparent(pixels, w, h);
        benchmark::DoNotOptimize(pixels);
        stbi_image_free(pixels);
    }
}
BENCHMARK(BM_DecodeCreaturePicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
