#pragma once
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/screen.h"
#include "platform/result.h"

namespace sdl {

struct WindowOptions {
    engine::Screen Logical;  // the engine's screen; the window keeps its shape
    bool Software = false;   // SDL's software renderer instead of the GPU
    bool Vsync = true;
    std::string Title = "Nestling";

    // Reads `--software` and `--no-vsync`; other arguments are left for the caller.
    static WindowOptions FromCommandLine(int argc, const char* const* argv);
};

// The window's size in points for a logical screen on a display's usable area: as large as fits
// with a margin, the logical shape kept, never larger than the area.
SDL_Point FitWindowSize(const SDL_Rect& usable, const engine::Screen& logical);

// The desktop window and its renderer. Opening it starts SDL's video subsystem (SDL_VIDEODRIVER
// picks the driver, as always); closing it stops it.
class SdlWindow {
public:
    static platform::Result<std::unique_ptr<SdlWindow>> Open(const WindowOptions& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* Window() const { return _window; }
    SDL_Renderer* Renderer() const { return _renderer; }
    const engine::Screen& Logical() const { return _logical; }
    void SetLogical(const engine::Screen& logical) { _logical = logical; }
    // In points, the unit of mouse positions.
    SDL_Point WindowSize() const;
    // In real pixels: larger than the window's size on a high-density display.
    SDL_Point OutputSize() const;
    bool IsSoftware() const { return _software; }
    std::string RendererName() const;

    void Present() { SDL_RenderPresent(_renderer); }
    // The frame drawn so far; call before Present.
    platform::Status WritePng(const std::filesystem::path& path) const;

private:
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer, const engine::Screen& logical, bool software);

    SDL_Window* _window;
    SDL_Renderer* _renderer;
    engine::Screen _logical;
    bool _software;
};

}  // namespace sdl
