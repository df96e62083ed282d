// The floor under the desktop game's first frame: a bare SDL window with the software renderer,
// cleared and presented once, measured the way the game measures itself (--timing).
#include <SDL.h>

#include <chrono>
#include <cstdio>

#include "platform/process_info.h"

int main() {
    auto start = std::chrono::steady_clock::now();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 414, 896, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "no window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 140, 200, 240, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr, "first floor frame: %.1f ms, peak memory %.1f MiB\n", ms,
                 static_cast<double>(platform::PeakResidentBytes()) / (1024.0 * 1024.0));
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
