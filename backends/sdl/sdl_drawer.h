#pragma once
#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "backends/sdl/image_cache.h"
#include "backends/sdl/output_fit.h"
#include "backends/sdl/shape_mesh.h"
#include "backends/sdl/text_cache.h"
#include "backends/sdl/view_transform.h"
#include "engine/render/draw_list.h"

namespace sdl {

// Draws the engine's draw lists with one SDL renderer, at the renderer's real output size. Keeps
// textures for that renderer, so it must be destroyed before the renderer is.
class SdlDrawer {
public:
    SdlDrawer(SDL_Renderer* renderer, std::filesystem::path contentDir, std::string fontPath = kDefaultFontPath);
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    // Clears the output (the view's background inside the logical screen, bars around it) and
    // draws the items in the order given: the list arrives sorted.
    void Draw(const engine::DrawList& list, const ViewTransform& view);
    // The bars' colour; until set, the view's background in shadow.
    void SetBarColor(const core::Color& color) { _barColor = color; }

    // The placement of the logical screen used by the last Draw.
    const OutputFit& Fit() const { return _fit; }
    SDL_Renderer* Renderer() const { return _renderer; }

private:
    struct Placed {
        core::Vec2 center;  // output pixels
        core::Vec2 size;
        float scale;  // output pixels per unit of the item's space
    };
    Placed Place(const engine::DrawItem& item, const ViewTransform& view) const;
    // A rectangle of the item's space in whole output pixels.
    SDL_Rect ToOutput(const engine::DrawRect& rect, engine::DrawSpace space, const ViewTransform& view) const;
    void DrawItem(const engine::DrawItem& item, const Placed& placed);
    // The item once inside each of the clip's and the outside mask's regions.
    void DrawMasked(const engine::DrawItem& item, const Placed& placed, const ViewTransform& view);
    void DrawImage(const engine::DrawItem& item, const Placed& placed);
    // Part of a shape or a picture, by its fill: its triangles cut to the filled part.
    void DrawFilled(const engine::DrawItem& item, const Placed& placed, SDL_Texture* texture);
    void DrawText(const engine::DrawItem& item, const Placed& placed);
    void Clear(const ViewTransform& view);

    SDL_Renderer* _renderer;
    ImageCache _images;
    TextCache _texts;
    ShapeMesh _mesh;
    ShapeMesh _scratch;  // one filled shape at a time
    std::vector<SDL_Vertex> _cut;
    std::vector<int> _cutIndices;
    OutputFit _fit;
    SDL_Rect _screenClip{};  // the logical screen on the output: nothing is drawn beyond it
    std::optional<core::Color> _barColor;
};

}  // namespace sdl
