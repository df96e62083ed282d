/*
 * Turns a draw list into SDL calls, in list order, inside the logical screen fitted to the output.
 * Draw computes the fit, clears, places each item in output pixels and passes it to DrawItem, by
 * way of DrawMasked when it has a clip or mask. Whole shapes gather in the shared _mesh, while
 * pictures, text and partly filled items go straight to the renderer. So _mesh has to be flushed
 * before a direct call or a change of clip, or items would stack or clip wrongly.
 */
#include "backends/sdl/sdl_drawer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace sdl {
namespace {

// Clamped first, so that values outside 0..1 saturate instead of wrapping; 0.5 gives 127.5,
// rounded to 128.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(core::Clamp01(v) * 255)); }

SDL_Color ToSdl(const core::Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// Where a picture that failed to load would be: visible, but plainly not art.
constexpr core::Color kPlaceholder{0.78f, 0.78f, 0.8f, 0.75f};
// The bars beside the logical screen are the background in shadow.
constexpr float kBarShade = 0.55f;

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// `r` without `hole`: up to four bands (above, below, and left and right between them) that tile
// the rest exactly, so a translucent item is not drawn twice where two would meet.
int Around(const SDL_Rect& r, const SDL_Rect& hole, std::array<SDL_Rect, 4>& out) {
    // The hole is clamped into r, so one that misses r removes nothing and one that covers it
    // leaves no band. For r = 100 x 100 at the origin and a hole of 40 x 50 at (20, 30), the bands
    // are 100 x 30, 100 x 20, 20 x 50 and 40 x 50.
    const int top = std::clamp(hole.y, r.y, r.y + r.h);
    const int bottom = std::clamp(hole.y + hole.h, top, r.y + r.h);
    const int left = std::clamp(hole.x, r.x, r.x + r.w);
    const int right = std::clamp(hole.x + hole.w, left, r.x + r.w);
    const SDL_Rect bands[4] = {{r.x, r.y, r.w, top - r.y},
                               {r.x, bottom, r.w, r.y + r.h - bottom},
                               {r.x, top, left - r.x, bottom - top},
                               {right, top, r.x + r.w - right, bottom - top}};
    int n = 0;
    for (const SDL_Rect& band : bands)
        if (!Empty(band)) out[static_cast<std::size_t>(n++)] = band;
    return n;
}

// f(q) = n.q + c >= 0 keeps a point q of the item's box, which spans -1..1 on both axes, y down.
struct HalfPlane {
    // Its length does not matter, since only the sign of At and the ratio between two of its
    // values are used.
    core::Vec2 n;
    float c = 0;
    float At(core::Vec2 q) const { return n.x * q.x + n.y * q.y + c; }
};

// Each piece of the filled part is the box cut by at most two half-planes.
struct FillPiece {
    std::array<HalfPlane, 2> planes;
    int count = 0;
};

// Clockwise from straight up, on a y-down screen.
core::Vec2 Direction(float radians) { return {std::sin(radians), -std::cos(radians)}; }

// Writes the visible part as convex pieces and returns how many there are. Each piece is what all
// its half-planes keep, so a shape that is not convex needs two.
int FillPieces(const engine::DrawFill& fill, std::array<FillPiece, 2>& out) {
    const float t = core::Clamp01(fill.amount);
    using engine::FillOrigin;
    switch (fill.method) {
        case engine::FillMethod::None:
            return 0;
        case engine::FillMethod::Horizontal:
            // Keeps x <= 2t - 1 from the left or x >= 1 - 2t from the right: an amount of 0.25
            // leaves x <= -0.5, the left quarter. Origins other than Right fill from the left.
            out[0] = {{HalfPlane{{fill.origin == FillOrigin::Right ? 1.0f : -1.0f, 0}, 2 * t - 1}}, 1};
            return 1;
        case engine::FillMethod::Vertical:
            // The same along y, where -1 is the top: 0.25 from the top keeps y <= -0.5. Origins
            // other than Top fill from the bottom.
            out[0] = {{HalfPlane{{0, fill.origin == FillOrigin::Top ? -1.0f : 1.0f}, 2 * t - 1}}, 1};
            return 1;
        case engine::FillMethod::Radial360:
            break;
    }
    constexpr float pi = std::numbers::pi_v<float>;
    // Bottom, Right, Top, Left as angles clockwise from the top.
    const float base = std::array<float, 4>{pi, pi / 2, 0, 3 * pi / 2}[static_cast<std::size_t>(fill.origin) & 3];
    // Angles are measured in the -1..1 box, so they stretch with the item: an eighth of a turn
    // from the top points at a corner, even when the item is not square.
    const float sweep = t * 2 * pi;
    // Sectors of at most half a turn are convex: the part between two half-planes.
    auto sector = [](float from, float to) {
        // The first plane keeps what lies clockwise of `from`, the second what lies
        // counter-clockwise of `to`. From 0 to a quarter turn they become x >= 0 and y <= 0, the
        // upper right quarter.
        const core::Vec2 a = Direction(from), b = Direction(to);
        return FillPiece{{HalfPlane{{-a.y, a.x}, 0}, HalfPlane{{b.y, -b.x}, 0}}, 2};
    };
    auto clockwise = [&](float from, float to) {
        // Going the other way mirrors the angles about base and swaps them, because sector needs
        // its start to come before its end clockwise.
        return fill.clockwise ? sector(base + from, base + to) : sector(base - to, base - from);
    };
    // An amount of 0.75 sweeps 270 degrees: this piece covers the first 180 and the second the
    // other 90. As one sector, the two planes would keep far too little.
    out[0] = clockwise(0, std::min(sweep, pi));
    if (sweep <= pi) return 1;
    out[1] = clockwise(pi, sweep);
    return 2;
}

// Makes the new corner where a plane crosses an edge. Position, colour and texture coordinates use
// the same fraction t, so gradients and pictures run on unchanged up to the cut.
SDL_Vertex Mix(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    auto byte = [&](Uint8 x, Uint8 y) {
        return static_cast<Uint8>(std::lround(mix(static_cast<float>(x), static_cast<float>(y))));
    };
    return {{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
            {byte(a.color.r, b.color.r), byte(a.color.g, b.color.g), byte(a.color.b, b.color.b),
             byte(a.color.a, b.color.a)},
            {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)}};
}

// Cuts triangles to a fill piece (Sutherland-Hodgman, colour and texture carried along) and
// appends what is left, as fans, to `out`.
class TriangleCutter {
public:
    TriangleCutter(core::Vec2 center, core::Vec2 size, float rotation, bool flipX) : _center(center), _flipX(flipX) {
        const float radians = rotation * std::numbers::pi_v<float> / 180;
        _cos = std::cos(radians);
        _sin = std::sin(radians);
        // The lower bound keeps Local from dividing by zero when an item has no width or height.
        _half = {std::max(std::abs(size.x) / 2, 1e-6f), std::max(std::abs(size.y) / 2, 1e-6f)};
    }

    void Cut(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices, const FillPiece& piece,
             std::vector<SDL_Vertex>& out, std::vector<int>& outIndices) {
        // Each triangle is cut on its own and stays convex, so a fan from its first corner covers
        // what is left: four corners give triangles 0, 1, 2 and 0, 2, 3.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            _poly.assign({vertices[static_cast<std::size_t>(indices[i])],
                          vertices[static_cast<std::size_t>(indices[i + 1])],
                          vertices[static_cast<std::size_t>(indices[i + 2])]});
            for (int p = 0; p < piece.count && !_poly.empty(); ++p) Keep(piece.planes[static_cast<std::size_t>(p)]);
            if (_poly.size() < 3) continue;
            // Indices count from where this polygon starts, because `out` already holds earlier
            // triangles and pieces.
            const int base = static_cast<int>(out.size());
            out.insert(out.end(), _poly.begin(), _poly.end());
            for (int k = 1; k + 1 < static_cast<int>(_poly.size()); ++k)
                outIndices.insert(outIndices.end(), {base, base + k, base + k + 1});
        }
    }

private:
    // The point in the item's own box: its rotation undone, -1..1 across and down.
    core::Vec2 Local(const SDL_FPoint& p) const {
        const float x = p.x - _center.x, y = p.y - _center.y;
        core::Vec2 q{(x * _cos - y * _sin) / _half.x, (x * _sin + y * _cos) / _half.y};
        // Mirrors the fill along with the picture: on a flipped item, a fill from the left shows
        // on the right.
        if (_flipX) q.x = -q.x;
        return q;
    }

    // Walks the edges once, keeping corners on the inner side and adding one where an edge
    // crosses. A corner exactly on the plane counts as inside.
    void Keep(const HalfPlane& plane) {
        _next.clear();
        const std::size_t n = _poly.size();
        for (std::size_t i = 0; i < n; ++i) {
            const SDL_Vertex& a = _poly[i];
            const SDL_Vertex& b = _poly[(i + 1) % n];
            const float fa = plane.At(Local(a.position)), fb = plane.At(Local(b.position));
            if (fa >= 0) _next.push_back(a);
            // The two values lie on different sides, so the divisor is never zero; fa = 1 and fb =
            // -3 cut a quarter of the way from a to b.
            if ((fa >= 0) != (fb >= 0)) _next.push_back(Mix(a, b, fa / (fa - fb)));
        }
        // The result becomes the input for the next plane, and swapping lets both vectors keep
        // their storage.
        _poly.swap(_next);
    }

    core::Vec2 _center, _half;
    float _cos = 1, _sin = 0;
    bool _flipX;
    std::vector<SDL_Vertex> _poly, _next;
};

}  // namespace

// The renderer is borrowed and has to outlive the drawer, whose image cache holds textures made
// with it.
SdlDrawer::SdlDrawer(SDL_Renderer* renderer, std::filesystem::path contentDir, std::string fontPath)
    : _renderer(renderer), _images(renderer, std::move(contentDir)), _texts(renderer, std::move(fontPath)) {}

SdlDrawer::Placed SdlDrawer::Place(const engine::DrawItem& item, const ViewTransform& view) const {
    if (item.space == engine::DrawSpace::World) {
        // World items take the camera's scale and the fit's together: 50 pixels a unit at a fit of
        // 2 make an item of 3 units 300 output pixels wide. The scale is returned as well, for
        // corner radii.
        const float scale = view.PixelsPerUnit() * _fit.scale;
        return {_fit.ToOutput(view.WorldToLogical(item.position.XY())), item.size * scale, scale};
    }
    return {_fit.ToOutput(item.position.XY()), item.size * _fit.scale, _fit.scale};
}

// Paints the whole output in the bar colour, then the background over the logical screen, and
// leaves the clip there for the items. It reads _fit, so Draw has to set that first.
void SdlDrawer::Clear(const ViewTransform& view) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    const core::Color& bg = view.background;
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    const core::Color bar = _barColor.value_or(core::Color{bg.r * kBarShade, bg.g * kBarShade, bg.b * kBarShade, 1});
    SDL_SetRenderDrawColor(_renderer, ToByte(bar.r), ToByte(bar.g), ToByte(bar.b), 255);
    SDL_RenderClear(_renderer);
    // Fit has already floored the offsets, so these casts lose nothing; sizes round up so that a
    // partly covered last pixel gets the background too.
    SDL_Rect screen{static_cast<int>(_fit.offset.x), static_cast<int>(_fit.offset.y),
                    static_cast<int>(std::ceil(_fit.size.x)), static_cast<int>(std::ceil(_fit.size.y))};
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    // A bar a pixel or two wide reads as a glitch at the window's edge, not as a frame.
    if (width - screen.w < 3) screen = {0, screen.y, width, screen.h};
    // A screen of 798 rows in an output of 800 takes all 800. Only the background and the clip
    // grow; _fit, and with it the items' places, stays as it was.
    if (height - screen.h < 3) screen = {screen.x, 0, screen.w, height};
    SDL_SetRenderDrawColor(_renderer, ToByte(bg.r), ToByte(bg.g), ToByte(bg.b), 255);
    SDL_RenderFillRect(_renderer, &screen);
    // Nothing drawn spills into the bars: what a phone of this shape would not show stays hidden.
    _screenClip = screen;
    SDL_RenderSetClipRect(_renderer, &screen);
    // Shapes without a texture blend by this mode, so translucent ones would overwrite what lies
    // beneath if it stayed at NONE.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

void SdlDrawer::Draw(const engine::DrawList& list, const ViewTransform& view) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    // Worked out anew for each frame, so a change of output size takes effect at once; Clear,
    // Place and ToOutput all read it.
    _fit = OutputFit::Fit(width, height, view.logical);
    Clear(view);
    _mesh.Clear();
    for (const engine::DrawItem& item : list.Items()) {
        const Placed placed = Place(item, view);
        // The house is wider than the screen: what lies wholly outside it is neither decoded nor
        // drawn. A bounding circle keeps rotated items safe; text has no known width, so it stays.
        if (item.kind != engine::DrawKind::Text) {
            // Half the diagonal, the farthest a corner can get at any rotation: a 30 x 40 item
            // reaches 25.
            const float reach = 0.5f * std::hypot(placed.size.x, placed.size.y);
            if (placed.center.x + reach < 0 || placed.center.y + reach < 0 ||
                placed.center.x - reach > static_cast<float>(width) ||
                placed.center.y - reach > static_cast<float>(height))
                continue;
        }
        if (item.clip || item.maskOutside)
            DrawMasked(item, placed, view);
        else
            DrawItem(item, placed);
    }
    // The last shapes have to go out while the screen clip still holds, or they could spill into
    // the bars.
    _mesh.Flush(_renderer);
    SDL_RenderSetClipRect(_renderer, nullptr);
}

SDL_Rect SdlDrawer::ToOutput(const engine::DrawRect& rect, engine::DrawSpace space, const ViewTransform& view) const {
    auto out = [&](core::Vec2 p) {
        return _fit.ToOutput(space == engine::DrawSpace::World ? view.WorldToLogical(p) : p);
    };
    // Which corner ends up left or on top depends on the view, so the edges are sorted again
    // below.
    const core::Vec2 a = out(rect.min), b = out(rect.max);
    // Rounded alike on every side, so that rectangles sharing an edge share its pixels.
    const int left = static_cast<int>(std::lround(std::min(a.x, b.x)));
    const int top = static_cast<int>(std::lround(std::min(a.y, b.y)));
    const int right = static_cast<int>(std::lround(std::max(a.x, b.x)));
    const int bottom = static_cast<int>(std::lround(std::max(a.y, b.y)));
    // The size is the difference of rounded edges, not a rounded size: 10.4 to 20.6 becomes 10 to
    // 21, and a neighbour starting at 20.6 starts at 21.
    return {left, top, right - left, bottom - top};
}

void SdlDrawer::DrawMasked(const engine::DrawItem& item, const Placed& placed, const ViewTransform& view) {
    // Starts from the screen clip, so that an item's own clip can narrow the visible area but
    // never widen it into the bars.
    SDL_Rect inside = _screenClip;
    if (item.clip) inside = Intersect(inside, ToOutput(*item.clip, item.space, view));
    if (Empty(inside)) return;
    std::array<SDL_Rect, 4> regions{inside};
    int count = 1;
    // Cuts the masked rectangle out of the area; if it covers all of it, the count is 0 and
    // nothing is drawn.
    if (item.maskOutside) count = Around(inside, ToOutput(*item.maskOutside, item.space, view), regions);
    // Shapes queued so far keep the clip they were queued under.
    _mesh.Flush(_renderer);
    for (int i = 0; i < count; ++i) {
        SDL_RenderSetClipRect(_renderer, &regions[static_cast<std::size_t>(i)]);
        DrawItem(item, placed);
        // Sends this region's shapes out before the next clip replaces the one they belong to.
        _mesh.Flush(_renderer);
    }
    // Later items without a clip or mask rely on the screen clip being back.
    SDL_RenderSetClipRect(_renderer, &_screenClip);
}

void SdlDrawer::DrawItem(const engine::DrawItem& item, const Placed& placed) {
    // An amount of 1 or more counts as whole and takes the plain path, which can stay in the
    // batch; 0 or less draws nothing.
    const bool partial = item.fill.method != engine::FillMethod::None && item.fill.amount < 1;
    if (partial && item.fill.amount <= 0) return;
    switch (item.kind) {
        case engine::DrawKind::RoundedRect:
        case engine::DrawKind::Ellipse:
            if (partial) {
                DrawFilled(item, placed, nullptr);
            } else if (item.kind == engine::DrawKind::RoundedRect) {
                _mesh.AddRoundedRect(placed.center, placed.size, item.cornerRadius * placed.scale, item.rotation,
                                     ToSdl(item.color));
            } else {
                _mesh.AddEllipse(placed.center, placed.size, item.rotation, ToSdl(item.color));
            }
            break;
        case engine::DrawKind::Image:
            DrawImage(item, placed);
            break;
        case engine::DrawKind::Text:
            DrawText(item, placed);
            break;
    }
}

// Builds the whole item as triangles, cuts them to the fill and draws the rest directly. A null
// texture means a plain shape, or the placeholder of a picture that did not load.
void SdlDrawer::DrawFilled(const engine::DrawItem& item, const Placed& placed, SDL_Texture* texture) {
    std::array<FillPiece, 2> pieces;
    const int count = FillPieces(item.fill, pieces);
    _scratch.Clear();
    std::vector<SDL_Vertex> quad;
    std::vector<int> quadIndices;
    // These point at the scratch mesh's own vectors, so they see the shape added further down;
    // only the picture branch turns them to its quad.
    const std::vector<SDL_Vertex>* vertices = &_scratch.Vertices();
    const std::vector<int>* indices = &_scratch.Indices();
    if (texture) {
        // The picture as two triangles, turned like SDL_RenderCopyEx would turn it.
        const SDL_Color c = ToSdl(item.color);
        const float radians = item.rotation * std::numbers::pi_v<float> / 180;
        const float cs = std::cos(radians), sn = std::sin(radians);
        const float hx = placed.size.x / 2, hy = placed.size.y / 2;
        auto corner = [&](float x, float y, float u, float v) {
            // Only the texture is mirrored here, as the corners stay in place; the cutter mirrors
            // the fill.
            if (item.flipX) u = 1 - u;
            return SDL_Vertex{{placed.center.x + x * cs + y * sn, placed.center.y - x * sn + y * cs}, c, {u, v}};
        };
        quad = {corner(-hx, -hy, 0, 0), corner(hx, -hy, 1, 0), corner(hx, hy, 1, 1), corner(-hx, hy, 0, 1)};
        quadIndices = {0, 1, 2, 0, 2, 3};
        vertices = &quad;
        indices = &quadIndices;
    } else if (item.kind == engine::DrawKind::Ellipse) {
        _scratch.AddEllipse(placed.center, placed.size, item.rotation, ToSdl(item.color));
    } else {
        core::Color c = item.color;
        float radius = item.cornerRadius * placed.scale;
        if (item.kind == engine::DrawKind::Image) {
            c = kPlaceholder;
            // The placeholder fades with its item: at an alpha of 0.5 it is drawn with 0.375.
            c.a *= item.color.a;
            radius = 0.2f * std::min(std::abs(placed.size.x), std::abs(placed.size.y));
        }
        _scratch.AddRoundedRect(placed.center, placed.size, radius, item.rotation, ToSdl(c));
    }
    _cut.clear();
    _cutIndices.clear();
    TriangleCutter cutter(placed.center, placed.size, item.rotation, item.flipX);
    // Pieces append to the same buffers, so both halves of a radial fill go out in one call.
    for (int i = 0; i < count; ++i)
        cutter.Cut(*vertices, *indices, pieces[static_cast<std::size_t>(i)], _cut, _cutIndices);
    if (_cutIndices.empty()) return;
    _mesh.Flush(_renderer);
    if (texture) {
        // The vertices carry the colour; the texture adds none of its own.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        // The cached texture keeps whatever tint DrawImage last gave it, so both values are set
        // again before each use.
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_RenderGeometry(_renderer, texture, _cut.data(), static_cast<int>(_cut.size()), _cutIndices.data(),
                       static_cast<int>(_cutIndices.size()));
}

void SdlDrawer::DrawImage(const engine::DrawItem& item, const Placed& placed) {
    // Null for a picture that did not load; both paths below then draw the placeholder.
    SDL_Texture* texture = _images.Get(item.image);
    if (item.fill.method != engine::FillMethod::None && item.fill.amount < 1) {
        DrawFilled(item, placed, texture);
        return;
    }
    if (!texture) {
        core::Color c = kPlaceholder;
        c.a *= item.color.a;
        const float radius = 0.2f * std::min(std::abs(placed.size.x), std::abs(placed.size.y));
        _mesh.AddRoundedRect(placed.center, placed.size, radius, item.rotation, ToSdl(c));
        return;
    }
    // Shapes queued so far lie beneath this picture.
    _mesh.Flush(_renderer);
    const SDL_Color c = ToSdl(item.color);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // The box before turning; with no pivot given, SDL turns it about its middle, which is
    // placed.center.
    const SDL_FRect dst{placed.center.x - placed.size.x / 2, placed.center.y - placed.size.y / 2, placed.size.x,
                        placed.size.y};
    // SDL turns clockwise on a y-down screen; ours turn counter-clockwise.
    SDL_RenderCopyExF(_renderer, texture, nullptr, &dst, -item.rotation, nullptr,
                      item.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlDrawer::DrawText(const engine::DrawItem& item, const Placed& placed) {
    const int lineHeight = static_cast<int>(std::lround(std::abs(placed.size.y)));
    const SDL_Color c = ToSdl(item.color);
    // Tested before the cache is asked, so invisible text costs no lookup.
    if (c.a == 0) return;
    const TextCache::Entry entry = _texts.Get(item.text, lineHeight, c);
    if (!entry.texture) return;
    _mesh.Flush(_renderer);
    SDL_SetTextureAlphaMod(entry.texture, c.a);
    const float w = static_cast<float>(entry.width);
    const float h = static_cast<float>(entry.height);
    // The item's position is the text's left edge, right edge or middle: 80 pixels of text at x =
    // 200 start at 200, 120 or 160. Vertically it is the middle in each case.
    const float left = item.textAlign == engine::TextAlign::Left    ? placed.center.x
                       : item.textAlign == engine::TextAlign::Right ? placed.center.x - w
                                                                    : placed.center.x - w / 2;
    SDL_FRect dst{left, placed.center.y - h / 2, w, h};
    if (item.rotation == 0) {
        // Glyphs were rasterised for whole pixels; landing between them would blur every one.
        dst.x = std::round(dst.x);
        dst.y = std::round(dst.y);
    }
    SDL_RenderCopyExF(_renderer, entry.texture, nullptr, &dst, -item.rotation, nullptr,
                      item.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

}  // namespace sdl
