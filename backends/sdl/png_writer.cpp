/*
 * Gathers a renderer's output or a surface into tightly packed RGBA rows and writes them as a PNG.
 * Both WritePng overloads end in WriteOpaque, which forces the alpha to 255 and calls
 * WritePngRgba; that one keeps the alpha it is given, makes the parent folders and encodes. Each
 * step that fails returns its reason at once.
 */
#include "backends/sdl/png_writer.h"

#include <stb_image_write.h>

#include <algorithm>
#include <system_error>
#include <vector>

namespace sdl {
namespace {

core::Status WriteOpaque(const std::filesystem::path& path, int width, int height, std::vector<unsigned char>& rgba) {
    // Changes the caller's buffer in place: alpha is the last of each four bytes, at 3, 7, 11 and
    // so on.
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return WritePngRgba(path, width, height, rgba.data());
}

}  // namespace

core::Status WritePngRgba(const std::filesystem::path& path, int width, int height, const unsigned char* rgba) {
    if (width <= 0 || height <= 0 || !rgba)
        return core::Fail(core::ErrorCode::InvalidArgument, "nothing to write to " + path.string());
    if (path.has_parent_path()) {
        std::error_code error;
        // The error code is tested rather than the result, which is also false when the folder
        // already exists.
        std::filesystem::create_directories(path.parent_path(), error);
        if (error)
            return core::Fail(core::ErrorCode::Io,
                              "cannot create " + path.parent_path().string() + ": " + error.message());
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba, width * 4))
        return core::Fail(core::ErrorCode::Io, "cannot write " + path.string());
    return {};
}

core::Status WritePng(SDL_Renderer* renderer, const std::filesystem::path& path) {
    int width = 0, height = 0;
    if (!renderer || SDL_GetRendererOutputSize(renderer, &width, &height) != 0)
        return core::Fail(core::ErrorCode::Unavailable, std::string("no renderer output: ") + SDL_GetError());
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) != 0)
        return core::Fail(core::ErrorCode::Io, std::string("cannot read the frame: ") + SDL_GetError());
    return WriteOpaque(path, width, height, rgba);
}

core::Status WritePng(SDL_Surface* surface, const std::filesystem::path& path) {
    if (!surface) return core::Fail(core::ErrorCode::InvalidArgument, "no surface to write to " + path.string());
    // A converted copy, owned here and freed below; the caller keeps its surface.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!converted)
        return core::Fail(core::ErrorCode::Internal, std::string("cannot convert the frame: ") + SDL_GetError());
    std::vector<unsigned char> rgba(static_cast<std::size_t>(converted->w) * static_cast<std::size_t>(converted->h) *
                                    4);
    SDL_LockSurface(converted);
    // Copied row by row, since a surface's pitch may include padding while the encoder is told
    // that rows are width * 4 bytes apart.
    for (int y = 0; y < converted->h; ++y) {
        const auto* row =
            static_cast<const unsigned char*>(converted->pixels) + static_cast<std::ptrdiff_t>(y) * converted->pitch;
        std::copy(row, row + converted->w * 4, rgba.begin() + static_cast<std::ptrdiff_t>(y) * converted->w * 4);
    }
    SDL_UnlockSurface(converted);
    // Taken before the surface is freed, because the write still needs them.
    const int width = converted->w, height = converted->h;
    SDL_FreeSurface(converted);
    return WriteOpaque(path, width, height, rgba);
}

}  // namespace sdl
