/*
 * Draws small lists of shapes, pictures and text into an offscreen frame, then reads single pixels
 * back to check placement, colour, smoothing, clipping and draw order. Each test fills the
 * fixture's list, adjusts the view if needed, creates a frame, draws, and samples points chosen a
 * few pixels to either side of an expected edge. At the usual 414 x 896 output one logical pixel
 * is one output pixel, so the coordinates in the checks are logical ones; other sizes bring in
 * scaling and bars. Screen positions count y downwards and world positions count it upwards.
 */
#include <gtest/gtest.h>

#include <memory>

#include "backends/sdl/offscreen_renderer.h"
#include "core/log.h"
#include "tests/backends/sdl/sdl_test_support.h"

namespace {

using engine::DrawItem;
using engine::DrawKind;
using engine::DrawList;
using engine::DrawSpace;
using sdl::Rgba8;
using sdl_test::Bytes;

// The three channels differ (51, 102 and 153 as bytes), so swapped channels would show up as a
// wrong colour.
constexpr core::Color kBackground{0.2f, 0.4f, 0.6f, 1};
constexpr core::Color kOrange{1, 0.5f, 0, 1};
const Rgba8 kBg = Bytes(0.2f, 0.4f, 0.6f);

// The position is the centre of the shape, not a corner: {207, 300} with size {200, 100} covers x
// 107 to 307 and y 250 to 350.
DrawItem Shape(DrawKind kind, DrawSpace space, core::Vec2 position, core::Vec2 size, core::Color color) {
    DrawItem item;
    item.kind = kind;
    item.space = space;
    item.position = {position.x, position.y, 0};
    item.size = size;
    item.color = color;
    return item;
}

// The tint is left as a default-constructed colour, and tests that keep it expect the picture's
// own colours back. Tests that need screen space or a tint overwrite those fields afterwards.
DrawItem Image(const std::string& key, core::Vec2 worldPosition, core::Vec2 size) {
    DrawItem item = Shape(DrawKind::Image, DrawSpace::World, worldPosition, size, {});
    item.image = key;
    return item;
}

// No SDL_Init anywhere in this file: offscreen frames must not need the video subsystem.
class OffscreenDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before any frame is created, because SDL picks its video driver from the environment
        // when video starts.
        sdl_test::UseDummyVideo();
        // 8 x 4: the left half white, the right half blue.
        std::vector<unsigned char> halves;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x) {
                const bool left = x < 4;
                halves.insert(halves.end(), {static_cast<unsigned char>(left ? 255 : 0),
                                             static_cast<unsigned char>(left ? 255 : 0), 255, 255});
            }
        // The picture is on disk before a test creates its frame, and tests refer to it by the key
        // "test/halves", without folder or extension.
        sdl_test::WriteArt(_content.Path(), "test/halves", 8, 4, halves);
        _view.background = kBackground;
    }

    // A failed creation is recorded with EXPECT, since the ASSERT macros cannot be used in a
    // function that returns a value. The caller gets null and has to stop with ASSERT_TRUE before
    // using the frame.
    std::unique_ptr<sdl::OffscreenRenderer> Frame(int width = 414, int height = 896) {
        auto frame = sdl::OffscreenRenderer::Create(width, height, _content.Path());
        EXPECT_TRUE(frame) << frame.error().Text();
        return frame ? std::move(*frame) : nullptr;
    }

    // Pixels within the box that are neither the background nor `fill`: the antialiased edge.
    static int MixedPixels(const sdl::OffscreenRenderer& frame, SDL_Rect box, Rgba8 bg, Rgba8 fill) {
        int mixed = 0;
        for (int y = box.y; y < box.y + box.h; ++y)
            for (int x = box.x; x < box.x + box.w; ++x) {
                const Rgba8 p = frame.PixelAt(x, y);
                if (!(p == bg) && !(p == fill)) ++mixed;
            }
        return mixed;
    }

    sdl_test::TempFolder _content;
    // Apart from the background it keeps its defaults unless a test changes them: centred on world
    // (0, 0) with an orthographic size of 5. Half the logical height, 448, divided by 5 gives the
    // 89.6 pixels per unit behind most world numbers here.
    sdl::ViewTransform _view;
    DrawList _list;
};

TEST_F(OffscreenDrawing, EmptyListIsTheBackground) {
    auto frame = Frame();
    ASSERT_TRUE(frame);
    frame->Draw(_list, _view);
    // The four corner pixels and the centre; 413 and 895 are the last column and row, so a frame
    // filled one pixel short would fail.
    for (auto [x, y] : {std::pair{0, 0}, {413, 0}, {0, 895}, {413, 895}, {207, 448}})
        EXPECT_COLOR_NEAR(frame->PixelAt(x, y), Bytes(0.2f, 0.4f, 0.6f), 1) << x << "," << y;
}

TEST_F(OffscreenDrawing, RoundedRectFillsButItsCornersAreCut) {
    DrawItem rect = Shape(DrawKind::RoundedRect, DrawSpace::Screen, {207, 300}, {200, 100}, kOrange);
    rect.cornerRadius = 40;
    _list.Add(rect);
    auto frame = Frame();
    ASSERT_TRUE(frame);
    frame->Draw(_list, _view);
    const Rgba8 orange = Bytes(1, 0.5f, 0);
    const Rgba8 bg = Bytes(0.2f, 0.4f, 0.6f);
    EXPECT_COLOR_NEAR(frame->PixelAt(207, 300), orange, 1);
    EXPECT_COLOR_NEAR(frame->PixelAt(207, 253), orange, 1);  // just inside the straight top edge
    EXPECT_COLOR_NEAR(frame->PixelAt(110, 300), orange, 1);  // just inside the left edge
    // The top left curve is centred on (147, 290) with radius 40. This pixel is 38 and 37 away
    // from that centre, about 53 in a straight line, so it is inside the box but outside the
    // curve.
    EXPECT_COLOR_NEAR(frame->PixelAt(109, 253), bg, 1);      // the box's corner, outside the curve
    EXPECT_COLOR_NEAR(frame->PixelAt(207, 246), bg, 1);      // above the rectangle
    // Smoothing is measured by counting blended pixels rather than by fixing their values, which
    // leaves the exact antialiasing method free.
    EXPECT_GT(MixedPixels(*frame, {100, 243, 214, 114}, bg, orange), 40) << "curved edges must be smoothed";
}

TEST_F(OffscreenDrawing, RotationTurnsAShapeCounterClockwiseAboutItsCentre) {
    DrawItem bar = Shape(DrawKind::RoundedRect, DrawSpace::Screen, {207, 400}, {200, 20}, kOrange);
    bar.rotation = 30;
    _list.Add(bar);
    auto frame = Frame();
    ASSERT_TRUE(frame);
    frame->Draw(_list, _view);
    // 80 pixels along the bar from its centre: right and up on the screen, up being smaller y.
    EXPECT_COLOR_NEAR(frame->PixelAt(207 + 69, 400 - 40), Bytes(1, 0.5f, 0), 1);
    EXPECT_COLOR_NEAR(frame->PixelAt(207 - 69, 400 + 40), Bytes(1, 0.5f, 0), 1);
    // The mirror image of the first point: it would be orange if the bar had turned clockwise.
    EXPECT_COLOR_NEAR(frame->PixelAt(207 + 69, 400 + 40), Bytes(0.2f, 0.4f, 0.6f), 1);
    // An unturned bar reaches x 307 and would cover this pixel. Turned by 30 degrees, its axis
    // passes 45 pixels away, far more than its half thickness of 10.
    EXPECT_COLOR_NEAR(frame->PixelAt(207 + 90, 400), Bytes(0.2f, 0.4f, 0.6f), 1);
}

TEST_F(OffscreenDrawing, EllipseFillsItsBoxSmoothly) {
    _list.Add(Shape(DrawKind::Ellipse, DrawSpace::Screen, {200, 600}, {160, 100}, kOrange));
    auto frame = Frame();
    ASSERT_TRUE(frame);
    frame->Draw(_list, _view);
    const Rgba8 orange = Bytes(1, 0.5f, 0);
    const Rgba8 bg = Bytes(0.2f, 0.4f, 0.6f);
    EXPECT_COLOR_NEAR(frame->PixelAt(200, 600), orange, 1);
    // The half axes are 80 and 50, so the pairs 77 and 83, and 47 and 53, sit three pixels inside
    // and outside the rim.
    EXPECT_COLOR_NEAR(frame->PixelAt(200 + 77, 600), orange, 1);
    EXPECT_COLOR_NEAR(frame->PixelAt(200 + 83, 600), bg, 1);
    EXPECT_COLOR_NEAR(frame->PixelAt(200, 600 - 47), orange, 1);
    EXPECT_COLOR_NEAR(frame->PixelAt(200, 600 - 53), bg, 1);
    // (75/80)² + (45/50)² is about 1.69, above 1, so the point is outside the ellipse although it
    // is inside its box.
    EXPECT_COLOR_NEAR(frame->PixelAt(200 - 75, 600 - 45), bg, 1);  // corner of its box
    EXPECT_GT(MixedPixels(*frame, {115, 545, 170, 110}, bg, orange), 100) << "the rim must be antialiased";
}

TEST_F(OffscreenDrawing, WorldItemsLandWhereTheCameraPutsThem) {
    _view.center = {1, 2};
    _view.orthographicSize = 4;
    // 112 logical pixels per unit: world (1.5, 0) is at (207 + 56, 448 + 224).
    _list.Add(Shape(DrawKind::Ellipse, DrawSpace::World, {1.5f, 0}, {0.1f, 0.1f}, kOrange));
    auto frame = Frame();
    ASSERT_TRUE(frame);
    frame->Draw(_list, _view);
    EXPECT_COLOR_NEAR(frame->PixelAt(263, 672), Bytes(1, 0.5f, 0), 1);
    // The dot is 0.1 units wide, 11.2 pixels, so its radius is 5.6. Finding background 9 pixels
    // away on all four sides pins down both its position and its size.
    for (auto [x, y] : {std::pair{263 + 9, 672}, {263 - 9, 672}, {263, 672 + 9}, {263, 672 - 9}})
        EXPECT_COLOR_NEAR(frame->PixelAt(x, y), Bytes(0.2f, 0.4f, 0.6f), 1) << x << "," << y;
}

TEST_F(OffscreenDrawing, HighDensityOutputScalesEverythingUp) {
    _list.Add(Shape(DrawKind::Ellipse, DrawSpace::World, {1, 1}, {0.1f, 0.1f}, kOrange));
    _list.Add(Shape(DrawKind::RoundedRect, DrawSpace::Screen, {50, 60}, {10, 10}, {0, 1, 0, 1}));
    // Exactly twice the logical size in both directions, so there are no bars and one logical
    // pixel becomes 2 x 2 output pixels.
    auto frame = Frame(828, 1792);
    ASSERT_TRUE(frame);
    frame->Draw(_list, _view);
    // World (1, 1) with ortho 5: logical (296.6, 358.4), so output (593.2, 716.8).
    EXPECT_COLOR_NEAR(frame->PixelAt(593, 716), Bytes(1, 0.5f, 0), 1);
    EXPECT_COLOR_NEAR(frame->PixelAt(593 + 12, 716), Bytes(0.2f, 0.4f, 0.6f), 1);  // 0.05 units is 9 pixels
    // The square's centre (50, 60) and half width 5 double to (100, 120) and 10, so 8 pixels out
    // is still green and 12 is not.
    EXPECT_COLOR_NEAR(frame->PixelAt(100, 120), Bytes(0, 1, 0), 1);
    EXPECT_COLOR_NEAR(frame->PixelAt(100 + 8, 120), Bytes(0, 1, 0), 1);
    EXPECT_COLOR_NEAR(frame->PixelAt(100 + 12, 120), Bytes(0.2f, 0.4f, 0.6f), 1);
}

TEST_F(OffscreenDrawing, WiderOutputLetterboxesAndClips) {
    _list.Add(Shape(DrawKind::RoundedRect, DrawSpace::Screen, {10, 10}, {6, 6}, {0, 1, 0, 1}));
    // Far wider than the screen on both sides, so without clipping it would paint over the bars at
    // y 448.
    _list.Add(Shape(DrawKind::RoundedRect, DrawSpace::Screen, {207, 448}, {2000, 20}, kOrange));
    // The height fits at scale 1, which leaves the 414 pixel screen in the middle with 207 pixels
    // of bar on each side. Logical x 10 is therefore output x 217.
    auto frame = Frame(828, 896);
    ASSERT_TRUE(frame);
    frame->Draw(_list, _view);
    EXPECT_COLOR_NEAR(frame->PixelAt(207 + 10, 10), Bytes(0, 1, 0), 1);
    EXPECT_COLOR_NEAR(frame->PixelAt(207 + 207, 448), Bytes(1, 0.5f, 0), 1);
    // The bars are darker than the background and nothing crosses into them.
    const Rgba8 bar = frame->PixelAt(100, 448);
    // Row 100 is clear of the wide rectangle while row 448 is level with it, so equal colours mean
    // that nothing leaked into the bar.
    EXPECT_EQ(bar, frame->PixelAt(100, 100));
    EXPECT_EQ(bar, frame->PixelAt(800, 448));
    EXPECT_LT(bar.b, Bytes(0.2f, 0.4f, 0.6f).b);
    EXPECT_COLOR_NEAR(frame->PixelAt(207 + 5, 100), Bytes(0.2f, 0.4f, 0.6f), 1);

    // The bar colour is changed between two draws of the same frame, so it has to take effect on
    // the next draw without a new renderer.
    frame->Drawer().SetBarColor({0.8f, 0.9f, 0.85f, 1});
    frame->Draw(_list, _view);
    EXPECT_COLOR_NEAR(frame->PixelAt(100, 448), Bytes(0.8f, 0.9f, 0.85f), 1);
    EXPECT_COLOR_NEAR(frame->PixelAt(800, 100), Bytes(0.8f, 0.9f, 0.85f), 1);
    EXPECT_COLOR_NEAR(frame->PixelAt(207 + 207, 448), Bytes(1, 0.5f, 0), 1) << "the screen is untouched";
}

TEST_F(OffscreenDrawing, AlmostMatchingOutputHasNoSliverOfBar) {
    // Window sizes are whole points, so the screen's shape is seldom met exactly.
    for (auto [w, h] : {std::pair{319, 692}, {320, 692}, {414, 897}}) {
        auto frame = Frame(w, h);
        ASSERT_TRUE(frame);
        frame->Draw(_list, _view);
        for (auto [x, y] : {std::pair{0, 0}, {w - 1, h - 1}, {w - 1, 0}, {0, h - 1}})
            EXPECT_COLOR_NEAR(frame->PixelAt(x, y), kBg, 1) << w << "x" << h << " at " << x << "," << y;
    }
}

TEST_F(OffscreenDrawing, LaterItemsCoverEarlierOnesAcrossKinds) {
    // Shapes are batched; a picture between them must still split the batch in order.
    _list.Add(Shape(DrawKind::RoundedRect, DrawSpace::World, {0, 0}, {3, 2}, kOrange));
    _list.Add(Image("test/halves", {0, 0}, {2, 1}));
    _list.Add(Shape(DrawKind::Ellipse, DrawSpace::World, {0, 0}, {0.2f, 0.2f}, {0, 1, 0, 1}));
    auto frame = Frame();
    ASSERT_TRUE(frame);
    frame->Draw(_list, _view);
    EXPECT_COLOR_NEAR(frame->PixelAt(207, 448), Bytes(0, 1, 0), 1);
    EXPECT_COLOR_NEAR(frame->PixelAt(207 - 45, 448), Bytes(1, 1, 1), 2);
    EXPECT_COLOR_NEAR(frame->PixelAt(207 + 45, 448), Bytes(0, 0, 1), 2);
    EXPECT_COLOR_NEAR(frame->PixelAt(207, 448 - 70), Bytes(1, 0.5f, 0), 1);
}

// One way of drawing the two-coloured picture together with the colours expected at five sample
// points. The four diagonal points tell mirroring and turning apart, and farLeft tells whether the
// picture is still wide.
struct ImageCase {
    const char* name;
    bool flipX;
    float rotation;
    core::Color tint;
    // At 30 logical pixels up-left, down-right, down-left and up-right of the centre, and 70 to the
    // left: each way of turning the picture gives its own pattern.
    Rgba8 upLeft, downRight, downLeft, upRight, farLeft;
};
// Googletest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// ImageCase. It makes a failure show the case's name instead of the raw bytes of the struct.
void PrintTo(const ImageCase& c, std::ostream* os) { *os << c.name; }

class ImageDrawing : public OffscreenDrawing, public ::testing::WithParamInterface<ImageCase> {};

TEST_P(ImageDrawing, PictureLandsMirroredTurnedAndTinted) {
    const ImageCase& c = GetParam();
    // 2 x 1 units: 179.2 x 89.6 logical pixels around the screen's centre.
    DrawItem image = Image("test/halves", {0, 0}, {2, 1});
    image.flipX = c.flipX;
    image.rotation = c.rotation;
    image.color = c.tint;
    _list.Add(image);
    auto frame = Frame();
    ASSERT_TRUE(frame);
    frame->Draw(_list, _view);
    // The diagonal points are 30 pixels out on each axis, inside the picture's shorter half extent
    // of 44.8, so they stay on the picture in each quarter turn.
    EXPECT_COLOR_NEAR(frame->PixelAt(207 - 30, 448 - 30), c.upLeft, 3);
    EXPECT_COLOR_NEAR(frame->PixelAt(207 + 30, 448 + 30), c.downRight, 3);
    EXPECT_COLOR_NEAR(frame->PixelAt(207 - 30, 448 + 30), c.downLeft, 3);
    EXPECT_COLOR_NEAR(frame->PixelAt(207 + 30, 448 - 30), c.upRight, 3);
    // 70 is within the half width of 89.6 while the picture lies flat, but beyond 44.8 once it
    // stands upright, where the background must show.
    EXPECT_COLOR_NEAR(frame->PixelAt(207 - 70, 448), c.farLeft, 3);
}

const Rgba8 kWhite = Bytes(1, 1, 1), kBlue = Bytes(0, 0, 1);

INSTANTIATE_TEST_SUITE_P(
    Cases, ImageDrawing,
    ::testing::Values(ImageCase{"plain", false, 0, {1, 1, 1, 1}, kWhite, kBlue, kWhite, kBlue, kWhite},
                      ImageCase{"flipped", true, 0, {1, 1, 1, 1}, kBlue, kWhite, kBlue, kWhite, kBlue},
                      // Counter-clockwise: the left half ends at the bottom, and the picture is now narrow.
                      ImageCase{"quarter_turn_left", false, 90, {1, 1, 1, 1}, kBlue, kWhite, kWhite, kBlue, kBg},
                      ImageCase{"quarter_turn_right", false, -90, {1, 1, 1, 1}, kWhite, kBlue, kBlue, kWhite, kBg},
                      ImageCase{"tinted",
                                false,
                                0,
                                {1, 0, 0, 1},
                                Bytes(1, 0, 0),
                                Bytes(0, 0, 0),
                                Bytes(1, 0, 0),
                                Bytes(0, 0, 0),
                                Bytes(1, 0, 0)},
                      // Half strength over the background.
                      ImageCase{"faded",
                                false,
                                0,
                                {1, 0, 0, 0.5f},
                                Bytes(0.6f, 0.2f, 0.3f),
                                Bytes(0.1f, 0.2f, 0.3f),
                                Bytes(0.6f, 0.2f, 0.3f),
                                Bytes(0.1f, 0.2f, 0.3f),
                                Bytes(0.6f, 0.2f, 0.3f)}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(OffscreenDrawing, TransparentEdgesOfAPictureHaveNoDarkRim) {
    // Opaque white in the middle, transparent black around it: what exporters write.
    std::vector<unsigned char> pixels(6 * 6 * 4, 0);
    for (int y = 2; y < 4; ++y)
        for (int x = 2; x < 4; ++x)
            for (int c = 0; c < 4; ++c) pixels[static_cast<std::size_t>((y * 6 + x) * 4 + c)] = 255;
    sdl_test::WriteArt(_content.Path(), "dot", 6, 6, pixels);
    // White behind a white dot: a correct blend leaves the whole frame white, so a darker pixel
    // can come from nothing but the filtered edge.
    _view.background = {1, 1, 1, 1};
    DrawItem dot = Image("dot", {0, 0}, {0, 0});
    dot.space = DrawSpace::Screen;
    dot.position = {207, 448, 0};
    // Enlarged fifty times, so the filtering between neighbouring texels is spread over many
    // pixels.
    dot.size = {300, 300};
    _list.Add(dot);
    auto frame = Frame();
    ASSERT_TRUE(frame);
    frame->Draw(_list, _view);
    int darkest = 255;
    for (int y = 448 - 150; y < 448 + 150; ++y)
        for (int x = 207 - 150; x < 207 + 150; ++x) darkest = std::min<int>(darkest, frame->PixelAt(x, y).r);
    // Halfway between the two kinds of texel, filtering colour and alpha separately gives mid-grey
    // at half strength, about 191 over white. Weighting the colour by alpha first gives 255, and
    // the limit of 250 tells the two apart.
    EXPECT_GE(darkest, 250);
}

TEST_F(OffscreenDrawing, MissingPictureWarnsOnceAndShowsAPlaceholder) {
    core::CapturingLogSink log;
    _list.Add(Image("nowhere/cat", {0, 0}, {2, 2}));
    // The same key at another place and size, and two draws of the list: four uses in all, which
    // may warn one time between them.
    _list.Add(Image("nowhere/cat", {1, 3}, {1, 1}));
    auto frame = Frame();
    ASSERT_TRUE(frame);
    frame->Draw(_list, _view);
    frame->Draw(_list, _view);
    int warnings = 0;
    for (const auto& line : log.Lines())
        if (line.level == core::LogLevel::Warning && line.text.find("nowhere/cat") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
    const Rgba8 centre = frame->PixelAt(207, 448);
    // The difference itself is what is wanted here, so the comparison is called directly and its
    // result is expected to be false.
    EXPECT_FALSE(sdl_test::ColorNear("", "", "", centre, kBg, 10)) << "the placeholder must be visible";
    // Red and green of the background are 51 apart, so a tinted colour like that would not pass as
    // grey.
    EXPECT_LT(std::abs(int{centre.r} - int{centre.g}), 24) << "and grey, not a colour of the game";
    // Two units make a half height of 89.6 pixels, so 100 above the centre must be background
    // again. The second item lies further up and does not reach this pixel.
    EXPECT_COLOR_NEAR(frame->PixelAt(207, 448 - 100), kBg, 1);  // it keeps the picture's size
}

TEST_F(OffscreenDrawing, ItemsWhollyOffScreenAreSkippedButOnesReachingInAreDrawn) {
    core::CapturingLogSink log;
    // Its nearest edge is at x 39 while the view ends near 2.31. A lookup of this key would leave
    // a trace in the log, as the file does not exist.
    _list.Add(Image("nowhere/far", {40, 0}, {2, 2}));
    // Half of the picture's white left half pokes in at the right edge (the view is 4.62 wide).
    _list.Add(Image("test/halves", {2.31f + 0.9f, 0}, {2, 1}));
    auto frame = Frame();
    ASSERT_TRUE(frame);
    frame->Draw(_list, _view);
    EXPECT_FALSE(log.Contains("nowhere/far")) << "a picture nobody can see is never even loaded";
    // The picture spans x 2.21 to 4.21, so its centre is outside the view and about nine pixel
    // columns, from 405 on, are visible. A test on the centre alone would wrongly drop it.
    EXPECT_COLOR_NEAR(frame->PixelAt(412, 448), Bytes(1, 1, 1), 8);
}

// The box of pixels darker than mid-grey on a white frame.
SDL_Rect DarkBox(const sdl::OffscreenRenderer& frame) {
    // The starting values are inverted, so the first dark pixel sets all four edges and x1 stays
    // at -1 when there is none. The edges are inclusive, hence the + 1 in the result; a frame
    // without dark pixels gives an empty box. Red alone is compared, which is enough for black
    // text on white.
    int x0 = frame.Width(), y0 = frame.Height(), x1 = -1, y1 = -1;
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x)
            if (frame.PixelAt(x, y).r < 128) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    return x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

TEST_F(OffscreenDrawing, TextIsCentredAndSizedByItsLineHeight) {
    _view.background = {1, 1, 1, 1};
    DrawItem text = Shape(DrawKind::Text, DrawSpace::Screen, {207, 200}, {300, 60}, {0, 0, 0, 1});
    // Capitals without descenders and the same letter at both ends, so the box of the ink is close
    // to symmetric about the text's centre.
    text.text = "HEH";
    _list.Add(text);
    auto frame = Frame();
    ASSERT_TRUE(frame);
    frame->Draw(_list, _view);
    const SDL_Rect box = DarkBox(*frame);
    ASSERT_GT(box.w, 0) << "no text drawn";
    EXPECT_NEAR(box.x + box.w / 2.0, 207, 4);
    // Capitals fill most of a line but not all of it.
    EXPECT_GT(box.h, 60 * 0.5);
    EXPECT_LT(box.h, 60);
    EXPECT_GT(box.y, 200 - 30);
    EXPECT_LT(box.y + box.h, 200 + 30);

    // Twice the output pixels: glyphs twice as tall, drawn at that size rather than stretched.
    auto sharp = Frame(828, 1792);
    ASSERT_TRUE(sharp);
    sharp->Draw(_list, _view);
    const SDL_Rect big = DarkBox(*sharp);
    // The height is compared with the one measured in the first frame, not with a fixed number, so
    // the check does not depend on the font's proportions.
    EXPECT_NEAR(big.h, box.h * 2, 3);
    EXPECT_NEAR(big.x + big.w / 2.0, 414, 6);
}

TEST_F(OffscreenDrawing, WorldTextUsesWorldUnitsForItsLine) {
    _view.background = {1, 1, 1, 1};
    DrawItem text = Shape(DrawKind::Text, DrawSpace::World, {0, 0}, {3, 1}, {0, 0, 0, 1});
    text.text = "HEH";
    _list.Add(text);
    auto frame = Frame();
    ASSERT_TRUE(frame);
    frame->Draw(_list, _view);
    const SDL_Rect box = DarkBox(*frame);
    // One unit is 89.6 logical pixels.
    EXPECT_GT(box.h, 89.6 * 0.5);
    EXPECT_LT(box.h, 89.6);
    EXPECT_NEAR(box.y + box.h / 2.0, 448, 8);
}

}  // namespace
