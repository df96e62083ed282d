/*
 * Renders small draw lists offscreen and probes single pixels to pin down where partial fills,
 * clip rects and outside masks let an item show. Each test fills the fixture's list, calls Draw
 * for a finished frame, then compares chosen points with the item's colour or the background.
 * Probe points sit close to the expected edges, so a shape that is shifted, mirrored or swept the
 * wrong way fails.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "backends/sdl/offscreen_renderer.h"
#include "tests/backends/sdl/sdl_test_support.h"

namespace {

using engine::DrawFill;
using engine::DrawItem;
using engine::DrawKind;
using engine::DrawRect;
using engine::DrawSpace;
using engine::FillMethod;
using engine::FillOrigin;
using sdl::Rgba8;
using sdl_test::Bytes;

// Must equal the background set in SetUp, since every "not drawn" check compares against it.
const Rgba8 kBg = Bytes(0.2f, 0.4f, 0.6f);
const Rgba8 kOrangeBytes = Bytes(1, 0.5f, 0);
constexpr core::Color kOrange{1, 0.5f, 0, 1};

// The position is the centre, so a square of side 200 at x = 207 covers x from 107 to 307; the
// probe points below are worked out from that.
DrawItem Square(core::Vec2 center, float side, core::Color color = kOrange) {
    DrawItem item;
    item.kind = DrawKind::RoundedRect;
    item.space = DrawSpace::Screen;
    item.position = {center.x, center.y, 0};
    item.size = {side, side};
    item.color = color;
    return item;
}

// No SDL_Init: offscreen frames need no video subsystem.
class FillsAndMasks : public ::testing::Test {
protected:
    void SetUp() override {
        sdl_test::UseDummyVideo();
        // 8 x 4: the left half white, the right half blue.
        std::vector<unsigned char> halves;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x) {
                // Blue and alpha are 255 everywhere; only red and green differ, giving white for x
                // 0 to 3 and blue for x 4 to 7.
                const bool left = x < 4;
                halves.insert(halves.end(), {static_cast<unsigned char>(left ? 255 : 0),
                                             static_cast<unsigned char>(left ? 255 : 0), 255, 255});
            }
        sdl_test::WriteArt(_content.Path(), "test/halves", 8, 4, halves);
        _view.background = {0.2f, 0.4f, 0.6f, 1};
    }

    // Renders the current list with a new renderer on each call. The list is not emptied, so a
    // test that draws twice must clear it in between. ASSERT macros need a void function, so a
    // failed creation is recorded with EXPECT and returned as null, which callers must check
    // before reading pixels.
    std::unique_ptr<sdl::OffscreenRenderer> Draw() {
        auto frame = sdl::OffscreenRenderer::Create(414, 896, _content.Path());
        EXPECT_TRUE(frame) << frame.error().Text();
        if (!frame) return nullptr;
        (*frame)->Draw(_list, _view);
        return std::move(*frame);
    }

    // Each point is either `inside` (true: the item's colour) or the background.
    void Expect(const sdl::OffscreenRenderer& frame, const std::vector<std::pair<SDL_Point, bool>>& points,
                Rgba8 fill = kOrangeBytes) {
        for (const auto& [p, inside] : points)
            EXPECT_COLOR_NEAR(frame.PixelAt(p.x, p.y), inside ? fill : kBg, 2) << p.x << "," << p.y;
    }

    sdl_test::TempFolder _content;
    sdl::ViewTransform _view;
    engine::DrawList _list;
};

TEST_F(FillsAndMasks, RadialFillsSweepFromTheirOriginEitherWay) {
    // Quadrants 40 pixels from each centre: top-right, bottom-right, bottom-left, top-left.
    auto quadrants = [](int cx, int cy, bool tr, bool br, bool bl, bool tl) {
        return std::vector<std::pair<SDL_Point, bool>>{
            {{cx + 40, cy - 40}, tr}, {{cx + 40, cy + 40}, br}, {{cx - 40, cy + 40}, bl}, {{cx - 40, cy - 40}, tl}};
    };
    DrawItem quarter = Square({110, 150}, 160);
    // A quarter turn clockwise from the top covers only the top-right quadrant. The next item
    // sweeps three quarters the other way, so it leaves exactly that quadrant empty.
    quarter.fill = {FillMethod::Radial360, 0.25f, true, FillOrigin::Top};
    DrawItem threeQuarters = Square({300, 150}, 160);
    threeQuarters.fill = {FillMethod::Radial360, 0.75f, false, FillOrigin::Top};
    DrawItem fromLeft = Square({110, 400}, 160);
    fromLeft.kind = DrawKind::Ellipse;
    // Half a turn clockwise from the left passes over the top, filling both upper quadrants. The
    // probes lie about 57 pixels from the centre, inside the ellipse's radius of 80.
    fromLeft.fill = {FillMethod::Radial360, 0.5f, true, FillOrigin::Left};
    DrawItem nearlyAll = Square({300, 400}, 160);
    nearlyAll.fill = {FillMethod::Radial360, 0.9f, true, FillOrigin::Top};
    for (const DrawItem& item : {quarter, threeQuarters, fromLeft, nearlyAll}) _list.Add(item);
    auto frame = Draw();
    ASSERT_TRUE(frame);
    Expect(*frame, quadrants(110, 150, true, false, false, false));
    Expect(*frame, quadrants(300, 150, false, true, true, true));
    Expect(*frame, quadrants(110, 400, true, false, false, true));
    // 324 degrees: everything but the last wedge before twelve o'clock (the diagonal is at 315).
    Expect(*frame, quadrants(300, 400, true, true, true, true));
    // Clockwise from the top, the first point lies at about 350 degrees, past the 324 degree end,
    // and the second at about 280, still inside the fill.
    Expect(*frame, {{{300 - 10, 400 - 60}, false}, {{300 - 60, 400 - 10}, true}});
}

TEST_F(FillsAndMasks, APictureFillsByItsTextureAndBarsFillAlongTheirAxis) {
    DrawItem picture;
    picture.kind = DrawKind::Image;
    picture.space = DrawSpace::Screen;
    picture.image = "test/halves";
    picture.position = {207, 150, 0};
    picture.size = {200, 100};
    picture.fill = {FillMethod::Radial360, 0.5f, true, FillOrigin::Top};
    _list.Add(picture);
    DrawItem bar = Square({207, 400}, 200);
    // The bar spans x 107 to 307, so 0.3 of it ends at 167: the probe at 162 is filled and the one
    // at 172 is not.
    bar.fill = {FillMethod::Horizontal, 0.3f, true, FillOrigin::Left};
    _list.Add(bar);
    DrawItem rising = Square({207, 700}, 200);
    // Screen y grows downward, so filling from the bottom covers y 750 to 800 of the span 600 to
    // 800; 755 is inside and 745 outside.
    rising.fill = {FillMethod::Vertical, 0.25f, true, FillOrigin::Bottom};
    _list.Add(rising);
    auto frame = Draw();
    ASSERT_TRUE(frame);
    // The right half of the picture (its blue half) shows; the white half is swept away.
    EXPECT_COLOR_NEAR(frame->PixelAt(207 + 50, 150), Bytes(0, 0, 1), 2);
    EXPECT_COLOR_NEAR(frame->PixelAt(207 - 50, 150), kBg, 2);
    Expect(*frame, {{{107 + 5, 400}, true}, {{107 + 55, 400}, true}, {{107 + 65, 400}, false}, {{297, 400}, false}});
    Expect(*frame, {{{207, 795}, true}, {{207, 755}, true}, {{207, 745}, false}, {{207, 610}, false}});
}

TEST_F(FillsAndMasks, AClipRectKeepsOnlyWhatLiesInsideIt) {
    DrawItem item = Square({207, 300}, 200);
    // The two corners cut out the top-left quarter of the square, and the probes sit 3 pixels
    // either side of its edges.
    item.clip = DrawRect{{107, 200}, {207, 300}};
    _list.Add(item);
    DrawItem nothing = Square({207, 700}, 100);
    // This clip does not touch its square at all, so nothing of the item may appear.
    nothing.clip = DrawRect{{0, 0}, {50, 50}};
    _list.Add(nothing);
    DrawItem after = Square({60, 600}, 40, {0, 1, 0, 1});
    _list.Add(after);
    auto frame = Draw();
    ASSERT_TRUE(frame);
    Expect(*frame,
           {{{110, 203}, true}, {{204, 297}, true}, {{210, 250}, false}, {{150, 303}, false}, {{207, 700}, false}});
    EXPECT_COLOR_NEAR(frame->PixelAt(60, 600), Bytes(0, 1, 0), 2) << "the clip ends with its item";
    EXPECT_COLOR_NEAR(frame->PixelAt(300, 890), kBg, 2);
}

TEST_F(FillsAndMasks, AnOutsideMaskHidesItsRectangleOnceEvenForTranslucentItems) {
    // Half alpha makes overlap visible: a pixel painted twice would come out closer to orange than
    // one painted once.
    DrawItem ring = Square({207, 300}, 200, {1, 0.5f, 0, 0.5f});
    // The hole is centred in the square and leaves a band 50 pixels wide on every side.
    ring.maskOutside = DrawRect{{157, 250}, {257, 350}};
    _list.Add(ring);
    auto frame = Draw();
    ASSERT_TRUE(frame);
    EXPECT_COLOR_NEAR(frame->PixelAt(207, 300), kBg, 2);
    EXPECT_COLOR_NEAR(frame->PixelAt(160, 253), kBg, 2);
    // Above, below, left and right of the hole and at the bands' meeting corners: one coat each.
    const Rgba8 coat = frame->PixelAt(207, 220);
    // Without this check, a ring that was never drawn would pass the loop below, as every probe
    // would match the background.
    EXPECT_NE(coat, kBg);
    for (auto [x, y] : {std::pair{207, 380},
                        {130, 300},
                        {280, 300},
                        {130, 220},
                        {280, 380},
                        {154, 300},
                        {260, 300},
                        {207, 247},
                        {207, 353}})
        EXPECT_COLOR_NEAR(frame->PixelAt(x, y), coat, 1) << x << "," << y;

    // World items are masked in world units: a creature in a tub hides below the rim.
    _list.Clear();
    DrawItem creature = Square({0, 0}, 2);  // 89.6 pixels a unit: the screen's centre, 179 wide
    creature.space = DrawSpace::World;
    // World y grows upward, so the masked range from -2 to 0 is the lower half on screen, below y
    // = 448. It is wider than the creature, which spans -1 to 1, so no strip shows at the sides.
    creature.maskOutside = DrawRect{{-2, -2}, {2, 0}};
    _list.Add(creature);
    frame = Draw();
    ASSERT_TRUE(frame);
    Expect(*frame, {{{207, 448 - 40}, true}, {{207, 448 + 40}, false}, {{207 - 80, 448 - 80}, true}});
}

}  // namespace
