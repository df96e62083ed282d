/*
 * Saves pixels as PNG and checks both the good path and the failures. The first test draws a
 * frame, writes it and decodes the file with stb_image, so that the writer is checked by an
 * independent reader against the frame's own pixels. The second gives the writer a blocked path,
 * an empty picture and a null renderer, and expects a failed status each time.
 */
#include "backends/sdl/png_writer.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <fstream>

#include "backends/sdl/offscreen_renderer.h"
#include "tests/backends/sdl/sdl_test_support.h"

namespace {

class PngWriting : public ::testing::Test {
protected:
    void SetUp() override { sdl_test::UseDummyVideo(); }
    sdl_test::TempFolder _folder;
};

TEST_F(PngWriting, FrameIsWrittenIntoNewFoldersAndDecodesToTheSamePixels) {
    auto frame = sdl::OffscreenRenderer::Create(207, 448, _folder.Path());
    ASSERT_TRUE(frame) << frame.error().Text();
    engine::DrawList list;
    engine::DrawItem dot;
    dot.kind = engine::DrawKind::Ellipse;
    dot.space = engine::DrawSpace::Screen;
    dot.position = {100, 100, 0};
    dot.size = {60, 60};
    dot.color = {1, 0, 0, 0.5f};  // translucent, but a screenshot is opaque
    list.Add(dot);
    sdl::ViewTransform view;
    view.background = {0, 0, 1, 1};
    (*frame)->Draw(list, view);

    // Neither "shots" nor "deep" exists yet, so the writer has to create both levels.
    const auto path = _folder.Path() / "shots" / "deep" / "frame.png";
    const core::Status written = (*frame)->WritePng(path);
    ASSERT_TRUE(written) << written.error().Text();
    ASSERT_GT(std::filesystem::file_size(path), 0u);

    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels makes stb_image return RGBA whatever the file holds, which the factor
    // of 4 in the lookup below relies on.
    unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
    EXPECT_EQ(w, 207);
    EXPECT_EQ(h, 448);
    // Rows are packed without padding. The lambda reads the decoded buffer through a captured
    // pointer, so it must not be called after stbi_image_free.
    auto at = [&](int x, int y) {
        const unsigned char* p = pixels + (y * w + x) * 4;
        return sdl::Rgba8{p[0], p[1], p[2], p[3]};
    };
    // The logical screen is fitted at half scale: the dot's centre is at (50, 50).
    EXPECT_COLOR_NEAR(at(50, 50), (*frame)->PixelAt(50, 50), 0);
    // Half red over blue gives (0.5, 0, 0.5).
    EXPECT_COLOR_NEAR(at(50, 50), sdl_test::Bytes(0.5f, 0, 0.5f), 2);
    EXPECT_EQ(at(50, 50).a, 255);
    EXPECT_EQ(at(200, 400), (sdl::Rgba8{0, 0, 255, 255}));
    stbi_image_free(pixels);
}

TEST_F(PngWriting, FailuresAreReportedAsValues) {
    // A file where a folder should be.
    const auto blocker = _folder.Path() / "taken";
    // The temporary stream closes at the end of the statement, so the file exists before the
    // writer meets it.
    std::ofstream(blocker) << "not a folder";
    const unsigned char pixel[4] = {1, 2, 3, 4};
    const core::Status underFile = sdl::WritePngRgba(blocker / "frame.png", 1, 1, pixel);
    EXPECT_FALSE(underFile);
    EXPECT_FALSE(underFile.error().detail.empty());

    // A refused picture must not leave an empty file behind either, as the next check shows.
    const core::Status empty = sdl::WritePngRgba(_folder.Path() / "empty.png", 0, 0, pixel);
    EXPECT_FALSE(empty);
    EXPECT_FALSE(std::filesystem::exists(_folder.Path() / "empty.png"));

    const core::Status noRenderer = sdl::WritePng(static_cast<SDL_Renderer*>(nullptr), _folder.Path() / "x.png");
    EXPECT_FALSE(noRenderer);
}

}  // namespace
