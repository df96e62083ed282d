#pragma once
#include <SDL.h>

#include <filesystem>

#include "core/result.h"

namespace sdl {

// Writes what the renderer has drawn so far to a PNG, at its real output size, creating the
// parent folders. With a window, call it after drawing and before presenting: a presented frame
// is gone. The picture is opaque, as the screen is.
core::Status WritePng(SDL_Renderer* renderer, const std::filesystem::path& path);
core::Status WritePng(SDL_Surface* surface, const std::filesystem::path& path);
// `rgba`: rows of width * 4 bytes, top row first.
core::Status WritePngRgba(const std::filesystem::path& path, int width, int height, const unsigned char* rgba);

}  // namespace sdl
