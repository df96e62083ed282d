#pragma once
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/result.h"
#include "engine/render/screen.h"

namespace sdl {

struct WindowOptions {
    engine::Screen logical;  // the engine's screen; the window keeps its shape
    bool software = false;   // SDL's software renderer instead of the GPU
    bool vsync = true;
    std::string title = "Nestling";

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
    static core::Result<std::unique_ptr<SdlWindow>> Open(const WindowOptions& options);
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
    // Whether presenting waits for the display: a loop without it must pace itself.
    bool HasVsync() const;
    std::string RendererName() const;

    // The window's icon from a PNG (RGBA, any size; the window manager scales it).
    core::Status SetIcon(const std::filesystem::path& png);

    void Present() { SDL_RenderPresent(_renderer); }
    // The frame drawn so far; call before Present.
    core::Status WritePng(const std::filesystem::path& path) const;

private:
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer, const engine::Screen& logical, bool software);

    SDL_Window* _window;
    SDL_Renderer* _renderer;
    engine::Screen _logical;
    bool _software;
};

}  // namespace sdl
