#pragma once
#include <SDL.h>

#include <vector>

#include "core/math.h"

namespace sdl {

// Filled shapes as triangles for SDL_RenderGeometry, in output pixels. Each shape gets a one-pixel
// ring whose alpha falls to zero across the true edge, which is what antialiases it. Consecutive
// shapes collect in one mesh so a run of them is a single draw call.
class ShapeMesh {
public:
    // `center` and `size` (full extents) in output pixels; `rotation` degrees counter-clockwise as
    // seen on screen. `radius` is clamped to half the shorter side.
    void AddRoundedRect(core::Vec2 center, core::Vec2 size, float radius, float rotation, SDL_Color color);
    void AddEllipse(core::Vec2 center, core::Vec2 size, float rotation, SDL_Color color);

    bool Empty() const { return _indices.empty(); }
    void Clear();
    // Draws the mesh untextured and clears it. Returns SDL's result (0 on success).
    int Flush(SDL_Renderer* renderer);

    const std::vector<SDL_Vertex>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }

private:
    // Adds a fan from the centre over `inner`, and the fringe between `inner` and `outer` (same
    // length, matching points), in local coordinates around the shape's centre.
    void AddOutline(const std::vector<core::Vec2>& inner, const std::vector<core::Vec2>& outer, core::Vec2 center,
                    float rotation, SDL_Color color);

    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<core::Vec2> _inner, _outer;
};

}  // namespace sdl
