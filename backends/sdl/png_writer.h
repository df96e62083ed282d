#pragma once
#include <SDL.h>

#include <filesystem>

#include "platform/result.h"

namespace sdl {

// Writes what the renderer has drawn so far to a PNG, at its real output size, creating the
// parent folders. With a window, call it after drawing and before presenting: a presented frame
// is gone. The picture is opaque, as the screen is.
platform::Status WritePng(SDL_Renderer* renderer, const std::filesystem::path& path);
platform::Status WritePng(SDL_Surface* surface, const std::filesystem::path& path);
// `rgba`: rows of width * 4 bytes, top row first.
platform::Status WritePngRgba(const std::filesystem::path& path, int width, int height,
                              const unsigned char* rgba);

}  // namespace sdl
