/*
 * Turns rounded rectangles and ellipses into triangles with softened edges. For each shape two
 * outlines are built, half a pixel inside and outside the true edge, and AddOutline joins them
 * into a solid fan and a fringe that fades out. Shapes gather in shared vertex and index buffers
 * until Flush draws them in one call and empties the buffers. The two outline buffers are scratch
 * space, overwritten by each shape.
 */
#include "backends/sdl/shape_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sdl {
namespace {

using core::Vec2;

// The fringe straddles the true edge: half a pixel inside, half outside.
constexpr float kFringe = 0.5f;
// Largest gap between a curve and its chords, in pixels: below what the eye sees.
constexpr float kCurveTolerance = 0.2f;

// A chord spanning angle s strays from its arc by r * (1 - cos(s / 2)); solving for the tolerance
// gives the step. For radius 10 the step is about 0.4 radians, so a quarter turn of 1.57 takes 4
// segments.
int SegmentsFor(float radius, float sweepRadians, int minimum, int maximum) {
    // Also keeps a zero radius out of the division and tiny ones out of acos, whose argument would
    // fall below -1.
    if (radius <= kCurveTolerance) return minimum;
    const float step = 2 * std::acos(1 - kCurveTolerance / radius);
    return std::clamp(static_cast<int>(std::ceil(sweepRadians / step)), minimum, maximum);
}

// Corner arcs of a rounded rectangle with half extents (hx, hy), counter-clockwise in y-up terms.
void RoundedOutline(std::vector<Vec2>& out, float hx, float hy, float r, int segments) {
    out.clear();
    // Half extents arrive negative when a shape is thinner than the fringe, as in 0.3 - 0.5; the
    // inner outline then collapses to a line or a point.
    hx = std::max(hx, 0.0f);
    hy = std::max(hy, 0.0f);
    r = std::clamp(r, 0.0f, std::min(hx, hy));
    // In the order of the quadrants, so that corner k sweeps from k to k + 1 quarter turns around
    // its own centre.
    const Vec2 centres[4] = {{hx - r, hy - r}, {-(hx - r), hy - r}, {-(hx - r), -(hy - r)}, {hx - r, -(hy - r)}};
    for (int corner = 0; corner < 4; ++corner) {
        // Both ends of each arc are included; the straight sides run from one arc's end to the
        // next one's start. The count is 4 * (segments + 1) even at radius 0, where the points
        // coincide, so inner and outer outlines still pair up.
        for (int i = 0; i <= segments; ++i) {
            const float a = (static_cast<float>(corner) + static_cast<float>(i) / static_cast<float>(segments)) *
                            std::numbers::pi_v<float> / 2;
            out.push_back({centres[corner].x + r * std::cos(a), centres[corner].y + r * std::sin(a)});
        }
    }
}

void EllipseOutline(std::vector<Vec2>& out, float a, float b, int segments) {
    out.clear();
    a = std::max(a, 0.0f);
    b = std::max(b, 0.0f);
    // Stops short of the full turn, as AddOutline joins the last point to the first.
    for (int i = 0; i < segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments) * 2 * std::numbers::pi_v<float>;
        out.push_back({a * std::cos(t), b * std::sin(t)});
    }
}

// Shapes narrower than the fringe would otherwise come out as a full-strength pixel-wide smear.
Uint8 ThinShapeAlpha(Uint8 alpha, Vec2 half) {
    const float coverage = std::min(1.0f, 2 * half.x) * std::min(1.0f, 2 * half.y);
    return static_cast<Uint8>(std::lround(static_cast<float>(alpha) * std::max(coverage, 0.0f)));
}

}  // namespace

void ShapeMesh::AddRoundedRect(Vec2 center, Vec2 size, float radius, float rotation, SDL_Color color) {
    const Vec2 half{std::abs(size.x) / 2, std::abs(size.y) / 2};
    if (half.x <= 0 || half.y <= 0 || color.a == 0) return;
    const float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    // Counted once, for the larger outer radius, and used for both outlines, because AddOutline
    // pairs their points by index.
    const int segments = SegmentsFor(r + kFringe, std::numbers::pi_v<float> / 2, 1, 64);
    RoundedOutline(_inner, half.x - kFringe, half.y - kFringe, r - kFringe, segments);
    RoundedOutline(_outer, half.x + kFringe, half.y + kFringe, r + kFringe, segments);
    color.a = ThinShapeAlpha(color.a, half);
    AddOutline(_inner, _outer, center, rotation, color);
}

void ShapeMesh::AddEllipse(Vec2 center, Vec2 size, float rotation, SDL_Color color) {
    const Vec2 half{std::abs(size.x) / 2, std::abs(size.y) / 2};
    if (half.x <= 0 || half.y <= 0 || color.a == 0) return;
    // An ellipse is a circle of its longer half axis squeezed along the other, which can only
    // shrink the gaps, so that circle's count is enough up to the cap of 512.
    const int segments = SegmentsFor(std::max(half.x, half.y) + kFringe, 2 * std::numbers::pi_v<float>, 12, 512);
    EllipseOutline(_inner, half.x - kFringe, half.y - kFringe, segments);
    EllipseOutline(_outer, half.x + kFringe, half.y + kFringe, segments);
    color.a = ThinShapeAlpha(color.a, half);
    AddOutline(_inner, _outer, center, rotation, color);
}

// Appends the centre, then inner and outer points alternately. Both outlines must have the same
// number of points, and the inner one must be fully visible from the centre for the fan to fill
// it. With 20 points each, this adds 41 vertices and 60 triangles.
void ShapeMesh::AddOutline(const std::vector<Vec2>& inner, const std::vector<Vec2>& outer, Vec2 center, float rotation,
                           SDL_Color color) {
    const float radians = rotation * std::numbers::pi_v<float> / 180;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // Outlines are built y-up; the output is y-down, which also turns counter-clockwise into what
    // the viewer sees as counter-clockwise.
    auto place = [&](Vec2 p) { return SDL_FPoint{center.x + p.x * c - p.y * s, center.y - (p.x * s + p.y * c)}; };
    // Keeps the colour and drops just the alpha, so the fringe fades without drifting towards
    // black.
    SDL_Color clear = color;
    clear.a = 0;

    // Indices count from the start of the shared buffer, so those of a new shape are shifted past
    // the vertices already there.
    const int base = static_cast<int>(_vertices.size());
    const int n = static_cast<int>(inner.size());
    _vertices.push_back({SDL_FPoint{center.x, center.y}, color, {0, 0}});
    for (int i = 0; i < n; ++i) {
        _vertices.push_back({place(inner[static_cast<std::size_t>(i)]), color, {0, 0}});
        _vertices.push_back({place(outer[static_cast<std::size_t>(i)]), clear, {0, 0}});
    }
    for (int i = 0; i < n; ++i) {
        // Wraps round, closing the outline.
        const int j = (i + 1) % n;
        const int in0 = base + 1 + 2 * i, out0 = in0 + 1;
        const int in1 = base + 1 + 2 * j, out1 = in1 + 1;
        // One fan triangle from the centre, then two that fill the fringe between neighbouring
        // point pairs.
        _indices.insert(_indices.end(), {base, in0, in1, in0, out0, out1, in0, out1, in1});
    }
}

void ShapeMesh::Clear() {
    // Clearing a vector keeps its capacity, so refilling the mesh seldom allocates.
    _vertices.clear();
    _indices.clear();
}

// Returns SDL's result, or 0 when there was nothing to draw. The mesh is emptied even if drawing
// fails, so old shapes do not come back in the next batch.
int ShapeMesh::Flush(SDL_Renderer* renderer) {
    int result = 0;
    if (!_indices.empty())
        result = SDL_RenderGeometry(renderer, nullptr, _vertices.data(), static_cast<int>(_vertices.size()),
                                    _indices.data(), static_cast<int>(_indices.size()));
    Clear();
    return result;
}

}  // namespace sdl
