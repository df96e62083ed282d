#include "backends/sdl/image_cache.h"

#include <stb_image.h>

#include <algorithm>
#include <vector>

#include "core/log.h"

namespace sdl {

ImageCache::ImageCache(SDL_Renderer* renderer, std::filesystem::path contentDir)
    : _renderer(renderer), _artDir(std::move(contentDir) / "art") {}

ImageCache::~ImageCache() { Clear(); }

void ImageCache::Clear() {
    for (auto& [key, texture] : _textures)
        if (texture) SDL_DestroyTexture(texture);
    _textures.clear();
}

SDL_Texture* ImageCache::Get(engine::ImageKey key) {
    auto it = _textures.find(key);
    if (it != _textures.end()) return it->second;
    SDL_Texture* texture = Load(key.Name());
    _textures.emplace(key, texture);
    return texture;
}

SDL_Texture* ImageCache::Load(const std::string& key) {
    const std::filesystem::path path = _artDir / (key + ".png");
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        core::Log::Warning("image '" + key + "' not loaded from " + path.string() + ": " + stbi_failure_reason());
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
        core::Log::Warning("image '" + key + "' has no texture: " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

void BleedIntoTransparent(unsigned char* rgba, int width, int height) {
    if (width <= 0 || height <= 0) return;
    const auto w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
    const std::size_t count = w * h;
    // Filtering reaches one texel past an edge when scaling up and a few when scaling down, so a
    // few rings of colour are enough; far-away transparent texels never mix with visible ones.
    constexpr int kRings = 4;
    std::vector<unsigned char> known(count), rowNear(count);
    for (std::size_t i = 0; i < count; ++i) known[i] = rgba[i * 4 + 3] > 0 ? 1 : 0;
    std::vector<std::size_t> filled;
    for (int ring = 0; ring < kRings; ++ring) {
        // Which texels have a known one beside them, found row by row and then column by column,
        // so that only the ring being filled pays for averaging its neighbours.
        for (std::size_t y = 0; y < h; ++y) {
            const unsigned char* k = &known[y * w];
            unsigned char* r = &rowNear[y * w];
            for (std::size_t x = 0; x < w; ++x)
                r[x] = static_cast<unsigned char>(k[x] | (x > 0 ? k[x - 1] : 0) | (x + 1 < w ? k[x + 1] : 0));
        }
        filled.clear();
        for (std::size_t y = 0; y < h; ++y) {
            for (std::size_t x = 0; x < w; ++x) {
                const std::size_t i = y * w + x;
                if (known[i]) continue;
                if (!(rowNear[i] | (y > 0 ? rowNear[i - w] : 0) | (y + 1 < h ? rowNear[i + w] : 0))) continue;
                int sum[3] = {0, 0, 0}, n = 0;
                for (std::size_t ny = y > 0 ? y - 1 : 0; ny <= std::min(y + 1, h - 1); ++ny) {
                    for (std::size_t nx = x > 0 ? x - 1 : 0; nx <= std::min(x + 1, w - 1); ++nx) {
                        const std::size_t j = ny * w + nx;
                        if (!known[j]) continue;
                        for (std::size_t c = 0; c < 3; ++c) sum[c] += rgba[j * 4 + c];
                        ++n;
                    }
                }
                for (std::size_t c = 0; c < 3; ++c) rgba[i * 4 + c] = static_cast<unsigned char>(sum[c] / n);
                filled.push_back(i);
            }
        }
        if (filled.empty()) break;
        // Marked after the pass, so each ring only averages the rings inside it.
        for (std::size_t i : filled) known[i] = 1;
    }
}

}  // namespace sdl
