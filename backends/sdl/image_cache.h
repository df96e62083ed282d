#pragma once
#include <SDL.h>

#include <filesystem>
#include <string>
#include <unordered_map>

#include "engine/render/image_key.h"

namespace sdl {

// Pictures by content key, loaded once from `<contentDir>/art/<key>.png` into textures of one
// renderer. A key that does not load is remembered as missing and warned about once.
class ImageCache {
public:
    ImageCache(SDL_Renderer* renderer, std::filesystem::path contentDir);
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // Null when the picture is missing or unreadable.
    SDL_Texture* Get(engine::ImageKey key);
    void Clear();

private:
    SDL_Texture* Load(const std::string& key);

    SDL_Renderer* _renderer;
    std::filesystem::path _artDir;
    std::unordered_map<engine::ImageKey, SDL_Texture*> _textures;  // null entries are known misses
};

// Gives every fully transparent texel the average colour of its visible neighbours. Pictures are
// kept with straight alpha, and filtering blends a visible texel with the transparent ones next to
// it; when those are black (as exporters leave them) the edges come out with a dark rim.
void BleedIntoTransparent(unsigned char* rgba, int width, int height);

}  // namespace sdl
