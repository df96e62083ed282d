/*
 * Opens real SdlWindow objects on the dummy driver and checks their size, drawing, icon, renderer
 * choice and event delivery, then the command-line switches. The fixture picks the driver before
 * each test and owns a scratch folder for pictures. Open returns a result that must be tested
 * before it is dereferenced, hence the ASSERT_TRUE after each call; the window inside is then
 * reached with (*window)->.
 */
#include "backends/sdl/sdl_window.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <fstream>
#include <string>
#include <vector>

#include "backends/sdl/sdl_drawer.h"
#include "backends/sdl/sdl_input.h"
#include "tests/backends/sdl/sdl_test_support.h"

namespace {

// The real window path, on SDL's dummy video driver: no display needed.
class SdlWindowTest : public ::testing::Test {
protected:
    // SDL reads the variable when its video starts, so it must be set before Open.
    void SetUp() override { sdl_test::UseDummyVideo(); }
    sdl_test::TempFolder _folder;
};

TEST_F(SdlWindowTest, OpensAPortraitWindowThatFitsTheDisplay) {
    sdl::WindowOptions options;
    options.software = true;
    auto window = sdl::SdlWindow::Open(options);
    ASSERT_TRUE(window) << window.error().Text();
    EXPECT_EQ(std::string(SDL_GetWindowTitle((*window)->Window())), "Nestling");
    EXPECT_TRUE((*window)->IsSoftware());

    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    const SDL_Point size = (*window)->WindowSize();
    // Strictly less: some of the usable height has to stay free. The width may use all of it.
    EXPECT_LT(size.y, usable.h);
    EXPECT_LE(size.x, usable.w);
    // Sizes are whole pixels, so the 414 to 896 shape can only be met to about one pixel.
    EXPECT_NEAR(size.x, size.y * 414.0 / 896.0, 1.0);
    EXPECT_TRUE(SDL_GetWindowFlags((*window)->Window()) & SDL_WINDOW_RESIZABLE);
}

TEST_F(SdlWindowTest, DrawsAFrameAndWritesItBeforePresenting) {
    sdl::WindowOptions options;
    options.software = true;
    auto window = sdl::SdlWindow::Open(options);
    ASSERT_TRUE(window) << window.error().Text();
    {
        // The drawer is built on the window's renderer, so the window has to outlive it; the inner
        // block ends the drawer first.
        sdl::SdlDrawer drawer((*window)->Renderer(), _folder.Path());
        sdl::ViewTransform view;
        view.background = {0, 1, 0, 1};
        // With an empty draw list only the background reaches the frame, so the middle pixel must
        // be pure green.
        drawer.Draw(engine::DrawList{}, view);
        const auto path = _folder.Path() / "window.png";
        // Pixels are read before Present, because SDL does not keep the back buffer's contents
        // once it has been presented.
        const core::Status written = (*window)->WritePng(path);
        ASSERT_TRUE(written) << written.error().Text();
        (*window)->Present();

        int w = 0, h = 0, channels = 0;
        // Asking for 4 channels fixes the layout at RGBA whatever the file stores, which the
        // offset below relies on.
        unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
        ASSERT_NE(pixels, nullptr);
        const SDL_Point output = (*window)->OutputSize();
        EXPECT_EQ(w, output.x);
        EXPECT_EQ(h, output.y);
        // Rows are w pixels of 4 bytes: skip h / 2 rows, then w / 2 pixels.
        const unsigned char* middle = pixels + ((h / 2) * w + w / 2) * 4;
        EXPECT_EQ((sdl::Rgba8{middle[0], middle[1], middle[2], middle[3]}), (sdl::Rgba8{0, 255, 0, 255}));
        stbi_image_free(pixels);
    }
}

TEST_F(SdlWindowTest, TakesItsIconFromAPictureAndSaysWhenItCannot) {
    sdl::WindowOptions options;
    options.software = true;
    auto window = sdl::SdlWindow::Open(options);
    ASSERT_TRUE(window) << window.error().Text();
    // 16 bytes are 2 x 2 pixels of 4 channels.
    sdl_test::WriteArt(_folder.Path(), "icon", 2, 2, std::vector<unsigned char>(16, 200));
    const core::Status set = (*window)->SetIcon(_folder.Path() / "art" / "icon.png");
    EXPECT_TRUE(set) << set.error().Text();

    const core::Status missing = (*window)->SetIcon(_folder.Path() / "art" / "none.png");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().code, core::ErrorCode::NotFound);
    // A file that exists but does not decode has to be told apart from one that is absent.
    std::ofstream(_folder.Path() / "broken.png") << "not a picture";
    const core::Status broken = (*window)->SetIcon(_folder.Path() / "broken.png");
    ASSERT_FALSE(broken);
    EXPECT_EQ(broken.error().code, core::ErrorCode::Corrupted);
}

TEST_F(SdlWindowTest, AskingForTheGpuStillOpensWithoutOne) {
    // Default options do not ask for software, so opening has to succeed with whatever renderer
    // the machine offers.
    auto window = sdl::SdlWindow::Open(sdl::WindowOptions{});
    ASSERT_TRUE(window) << window.error().Text();
    EXPECT_FALSE((*window)->RendererName().empty());
}

TEST_F(SdlWindowTest, PollDeliversQueuedEventsThroughTheWindowsMapping) {
    sdl::WindowOptions options;
    options.software = true;
    auto window = sdl::SdlWindow::Open(options);
    ASSERT_TRUE(window) << window.error().Text();
    sdl::SdlInput input;
    std::vector<std::string> seen;
    input.onFocus = [&](bool focus) { seen.push_back(focus ? "focus gained" : "focus lost"); };
    input.onQuit = [&] { seen.push_back("quit"); };
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1) << SDL_GetError();
    input.Poll(**window);
    // Only a quit is pushed, yet a focus loss is expected ahead of it, so listeners hear of the
    // lost focus before the quit.
    EXPECT_EQ(seen, (std::vector<std::string>{"focus lost", "quit"}));
    // Poll also has to bring the input's mapping up to date with the window's size.
    EXPECT_EQ(input.Mapping().windowSize.y, (*window)->WindowSize().y);
}

TEST(WindowOptions, ReadsTheRendererSwitches) {
    // The scenario switch and its value are not window options; they must be passed over without
    // stopping the search for --no-vsync behind them.
    const char* argv[] = {"nestling", "--software", "--scenario", "x.txt", "--no-vsync"};
    const sdl::WindowOptions options = sdl::WindowOptions::FromCommandLine(5, argv);
    EXPECT_TRUE(options.software);
    EXPECT_FALSE(options.vsync);
    const char* plain[] = {"nestling"};
    EXPECT_FALSE(sdl::WindowOptions::FromCommandLine(1, plain).software);
    EXPECT_TRUE(sdl::WindowOptions::FromCommandLine(1, plain).vsync);
}

}  // namespace
