/*
 * Pairs a 32-bit surface in memory with a software renderer that draws into it and a drawer on
 * top. Create makes them in that order and the destructor takes them down in reverse. Frames go in
 * through the drawer; WritePng reads them back through the renderer, while PixelAt reads the
 * surface's own memory.
 */
#include "backends/sdl/offscreen_renderer.h"

#include "backends/sdl/png_writer.h"

namespace sdl {

core::Result<std::unique_ptr<OffscreenRenderer>> OffscreenRenderer::Create(int width, int height,
                                                                           std::filesystem::path contentDir) {
    if (width <= 0 || height <= 0)
        return core::Fail(core::ErrorCode::InvalidArgument, "an offscreen frame needs a positive size");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return core::Fail(core::ErrorCode::Unavailable, std::string("no offscreen surface: ") + SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        // No object owns the surface yet, so this path has to free it itself.
        SDL_FreeSurface(surface);
        return core::Fail(core::ErrorCode::Unavailable, std::string("no software renderer: ") + SDL_GetError());
    }
    return std::unique_ptr<OffscreenRenderer>(new OffscreenRenderer(surface, renderer, std::move(contentDir)));
}

OffscreenRenderer::OffscreenRenderer(SDL_Surface* surface, SDL_Renderer* renderer, std::filesystem::path contentDir)
    : _surface(surface), _renderer(renderer), _drawer(std::make_unique<SdlDrawer>(renderer, std::move(contentDir))) {}

OffscreenRenderer::~OffscreenRenderer() {
    // The drawer's image cache destroys textures of the renderer, and the renderer draws into the
    // surface, so each goes before what it depends on.
    _drawer.reset();
    SDL_DestroyRenderer(_renderer);
    SDL_FreeSurface(_surface);
}

core::Status OffscreenRenderer::WritePng(const std::filesystem::path& path) const {
    return sdl::WritePng(_renderer, path);
}

Rgba8 OffscreenRenderer::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _surface->w || y >= _surface->h) return {};
    // The software renderer queues its work until asked for pixels.
    SDL_RenderFlush(_renderer);
    // Rows lie pitch bytes apart, which may be more than width * 4: point (3, 2) starts at 2 *
    // pitch + 12.
    const auto* row =
        static_cast<const std::uint8_t*>(_surface->pixels) + static_cast<std::ptrdiff_t>(y) * _surface->pitch;
    Uint32 value = 0;
    SDL_memcpy(&value, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof value);
    Rgba8 p;
    SDL_GetRGBA(value, _surface->format, &p.r, &p.g, &p.b, &p.a);
    return p;
}

}  // namespace sdl
