#pragma once
#include <SDL.h>

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;

namespace sdl {

inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Rendered lines of text as textures, by (text, line height in output pixels, colour), least
// recently used first out. The text is drawn at its final pixel size so it stays sharp.
class TextCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };

    TextCache(SDL_Renderer* renderer, std::string fontPath = kDefaultFontPath, std::size_t capacity = 256);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Null texture when the text is empty or the font is unavailable. Only the colour's red, green
    // and blue are baked in; apply alpha with the texture's alpha mod.
    Entry Get(const std::string& text, int lineHeight, SDL_Color color);
    std::size_t Size() const { return _entries.size(); }
    void Clear();

private:
    TTF_Font* Font(int lineHeight);
    Entry Render(const std::string& text, int lineHeight, SDL_Color color);

    SDL_Renderer* _renderer;
    std::string _fontPath;
    std::size_t _capacity;
    bool _ttfReady = false;
    bool _fontFailed = false;
    float _pointsPerLine = 0;  // font size that gives a line one pixel high

    std::map<int, TTF_Font*> _fonts;  // by line height
    using Lru = std::list<std::pair<std::string, Entry>>;
    Lru _lru;  // most recent first
    std::unordered_map<std::string, Lru::iterator> _entries;
};

}  // namespace sdl
