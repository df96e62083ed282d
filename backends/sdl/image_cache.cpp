#include "backends/sdl/image_cache.h"

#include <stb_image.h>

#include <vector>

#include "engine/core/log.h"

namespace sdl {

ImageCache::ImageCache(SDL_Renderer* renderer, std::filesystem::path contentDir)
    : _renderer(renderer), _artDir(std::move(contentDir) / "art") {}

ImageCache::~ImageCache() {
    Clear();
}

void ImageCache::Clear() {
    for (auto& [key, texture] : _textures)
        if (texture) SDL_DestroyTexture(texture);
    _textures.clear();
}

SDL_Texture* ImageCache::Get(const std::string& key) {
    auto it = _textures.find(key);
    if (it != _textures.end()) return it->second;
    SDL_Texture* texture = Load(key);
    _textures.emplace(key, texture);
    return texture;
}

SDL_Texture* ImageCache::Load(const std::string& key) {
    const std::filesystem::path path = _artDir / (key + ".png");
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        engine::Log::Warning("image '" + key + "' not loaded from " + path.string() + ": " +
                             stbi_failure_reason());
        return nullptr;
    }
    BleedIntoTransparent(pixels, width, height);
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture && SDL_UpdateTexture(texture, nullptr, pixels, width * 4) != 0) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    stbi_image_free(pixels);
    if (!texture) {
        engine::Log::Warning("image '" + key + "' has no texture: " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

void BleedIntoTransparent(unsigned char* rgba, int width, int height) {
    if (width <= 0 || height <= 0) return;
    const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // Filtering reaches one texel past an edge when scaling up and a few when scaling down, so a
    // few rings of colour are enough; far-away transparent texels never mix with visible ones.
    constexpr int kRings = 4;
    std::vector<unsigned char> known(count);
    for (std::size_t i = 0; i < count; ++i) known[i] = rgba[i * 4 + 3] > 0 ? 1 : 0;
    std::vector<std::size_t> filled;
    for (int ring = 0; ring < kRings; ++ring) {
        filled.clear();
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                      static_cast<std::size_t>(x);
                if (known[i]) continue;
                int sum[3] = {0, 0, 0}, n = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                        const std::size_t j = static_cast<std::size_t>(ny) * static_cast<std::size_t>(width) +
                                              static_cast<std::size_t>(nx);
                        if (known[j] != 1) continue;
                        for (int c = 0; c < 3; ++c) sum[c] += rgba[j * 4 + static_cast<std::size_t>(c)];
                        ++n;
                    }
                }
                if (n == 0) continue;
                for (int c = 0; c < 3; ++c)
                    rgba[i * 4 + static_cast<std::size_t>(c)] = static_cast<unsigned char>(sum[c] / n);
                filled.push_back(i);
            }
        }
        if (filled.empty()) break;
        // Marked after the pass, so each ring only averages the rings inside it.
        for (std::size_t i : filled) known[i] = 1;
    }
}

}  // namespace sdl
