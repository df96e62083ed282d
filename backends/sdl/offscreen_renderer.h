#pragma once
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "backends/sdl/sdl_drawer.h"
#include "core/result.h"

namespace sdl {

// One pixel of a frame, straight from memory.
struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

// Draws frames into memory with SDL's software renderer: no display, no window and no video
// subsystem needed. The headless runner's screenshots come from here.
class OffscreenRenderer {
public:
    // `width` x `height` output pixels; the logical screen is fitted into them as on a window.
    static core::Result<std::unique_ptr<OffscreenRenderer>> Create(int width, int height,
                                                                   std::filesystem::path contentDir);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    void Draw(const engine::DrawList& list, const ViewTransform& view) { _drawer->Draw(list, view); }
    core::Status WritePng(const std::filesystem::path& path) const;

    // Out-of-range points read as transparent black.
    Rgba8 PixelAt(int x, int y) const;
    int Width() const { return _surface->w; }
    int Height() const { return _surface->h; }
    SdlDrawer& Drawer() { return *_drawer; }
    SDL_Surface* Surface() const { return _surface; }

private:
    OffscreenRenderer(SDL_Surface* surface, SDL_Renderer* renderer, std::filesystem::path contentDir);

    SDL_Surface* _surface;
    SDL_Renderer* _renderer;
    std::unique_ptr<SdlDrawer> _drawer;
};

}  // namespace sdl
