/*
 * Creates the window and its renderer, owns both, and answers questions about their sizes and
 * abilities. Open acquires the video subsystem, the window and the renderer in that order, undoing
 * the earlier steps when a later one fails. The destructor releases them in reverse. Sizes and
 * renderer facts are asked of SDL on each call, not stored, so they follow resizing.
 */
#include "backends/sdl/sdl_window.h"

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "backends/sdl/png_writer.h"
#include "core/log.h"

namespace sdl {

// Starts at 1 because the first entry is by convention the program's name. A null entry is read as
// empty text, since a string_view must not be built from null.
WindowOptions WindowOptions::FromCommandLine(int argc, const char* const* argv) {
    WindowOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i] ? argv[i] : "";
        if (arg == "--software") options.software = true;
        if (arg == "--no-vsync") options.vsync = false;
    }
    return options;
}

// For a usable area of 1440x900 and a 414x896 screen, the margin is 45, leaving 1350x810. The
// height limits, so the width becomes 810 * 414 / 896, rounded to 374, and the result is 374x810.
SDL_Point FitWindowSize(const SDL_Rect& usable, const engine::Screen& logical) {
    if (logical.width <= 0 || logical.height <= 0) return {0, 0};
    // Open passes an empty area when the display's bounds are not known; the logical size then
    // serves as it is.
    if (usable.w <= 0 || usable.h <= 0) return {logical.width, logical.height};
    // Room for the title bar and a little desktop around the window.
    const int margin = std::max(16, usable.h / 20);
    int w = usable.w - 2 * margin;
    int h = usable.h - 2 * margin;
    // On a tiny area the margins can eat everything: 30x600 gives a margin of 30 and a width of
    // -30. The whole area is used then.
    if (w <= 0 || h <= 0) {
        w = usable.w;
        h = usable.h;
    }
    // The limiting side is filled and the other follows from it, rounded, so that the logical screen
    // covers the window without a sliver of bar along one edge.
    const double aspect = static_cast<double>(logical.width) / logical.height;
    if (w < h * aspect)
        h = static_cast<int>(std::lround(w / aspect));
    else
        w = static_cast<int>(std::lround(h * aspect));
    // Rounding can bring the short side of a very long shape down to 0.
    return {std::max(1, w), std::max(1, h)};
}

core::Result<std::unique_ptr<SdlWindow>> SdlWindow::Open(const WindowOptions& options) {
    // SDL counts subsystem starts, so each successful one here is matched by one
    // SDL_QuitSubSystem, on the failure paths below or in the destructor.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return core::Fail(core::ErrorCode::Unavailable, std::string("no video: ") + SDL_GetError());

    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 0, 0};
    const SDL_Point size = FitWindowSize(usable, options.logical);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                          size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        // Copied before the cleanup, because later SDL calls may replace the error text.
        std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return core::Fail(core::ErrorCode::Unavailable, "no window: " + error);
    }
    // A quarter of the logical screen, rounded down: 414x896 allows no less than 103x224.
    SDL_SetWindowMinimumSize(window, std::max(1, options.logical.width / 4), std::max(1, options.logical.height / 4));

    bool software = options.software;
    SDL_Renderer* renderer = nullptr;
    // A failed accelerated renderer is not an error: the software one below is tried next, and the
    // flag is changed so that IsSoftware tells what was really created. Vsync is requested just
    // for the accelerated one.
    if (!software) {
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
        if (!renderer) {
            core::Log::Warning(std::string("no accelerated renderer, drawing in software: ") + SDL_GetError());
            software = true;
        }
    }
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::string error = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return core::Fail(core::ErrorCode::Unavailable, "no renderer: " + error);
    }
    // The constructor is private, which std::make_unique could not call.
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer, options.logical, software));
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer, const engine::Screen& logical, bool software)
    : _window(window), _renderer(renderer), _logical(logical), _software(software) {}

// The renderer draws into the window, so it goes first; the subsystem both depend on goes last.
SdlWindow::~SdlWindow() {
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SDL_Point SdlWindow::WindowSize() const {
    SDL_Point size{0, 0};
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return size;
}

SDL_Point SdlWindow::OutputSize() const {
    SDL_Point size{0, 0};
    SDL_GetRendererOutputSize(_renderer, &size.x, &size.y);
    return size;
}

std::string SdlWindow::RendererName() const {
    SDL_RendererInfo info;
    // The info is uninitialised unless the call succeeds, so the result is tested before the name
    // is read.
    return SDL_GetRendererInfo(_renderer, &info) == 0 && info.name ? info.name : "unknown";
}

// Asks the renderer what it has, as the vsync requested in Open may not have been granted. A
// failed query counts as no vsync.
bool SdlWindow::HasVsync() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

core::Status SdlWindow::SetIcon(const std::filesystem::path& png) {
    int width = 0, height = 0, channels = 0;
    // The 4 makes stb_image deliver RGBA whatever channels the file has, which the 32-bit surface
    // format below relies on.
    unsigned char* pixels = stbi_load(png.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        const bool missing = !std::filesystem::exists(png);
        return core::Fail(missing ? core::ErrorCode::NotFound : core::ErrorCode::Corrupted,
                          "no icon from " + png.string() + ": " + stbi_failure_reason());
    }
    // The surface borrows the pixels without copying them, so they must outlive it. Rows are
    // packed: a 64-pixel-wide icon has 256 bytes per row.
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) {
        stbi_image_free(pixels);
        return core::Fail(core::ErrorCode::Internal, std::string("no icon surface: ") + SDL_GetError());
    }
    // SDL copies the picture.
    SDL_SetWindowIcon(_window, icon);
    SDL_FreeSurface(icon);
    stbi_image_free(pixels);
    return {};
}

// The sdl:: prefix is needed: inside the class, the plain name finds this member instead of the
// free function.
core::Status SdlWindow::WritePng(const std::filesystem::path& path) const { return sdl::WritePng(_renderer, path); }

}  // namespace sdl
