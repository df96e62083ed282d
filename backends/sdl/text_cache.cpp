/*
 * Turns strings into SDL textures and keeps the most recently used ones. Get builds a key and
 * looks it up; on a miss Render asks Font for an open font of the right size, draws to a surface
 * and uploads it, and Get stores the result. The list owns the textures in order of use, and the
 * map holds iterators into it, so both must change together. A texture handed out stays the
 * cache's own: a later Get may evict it, and Clear destroys it.
 */
#include "backends/sdl/text_cache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "core/log.h"

namespace sdl {
namespace {

constexpr int kMaxLineHeight = 1024;
constexpr std::size_t kMaxFonts = 24;

// Alpha is left out, and the text comes last so that colons inside it cannot confuse the fields.
// Height 24, colour (255, 128, 0) and "Hi" give "24:16744448:Hi".
std::string KeyOf(const std::string& text, int lineHeight, SDL_Color c) {
    std::string key = std::to_string(lineHeight);
    key += ':';
    key += std::to_string((c.r << 16) | (c.g << 8) | c.b);
    key += ':';
    key += text;
    return key;
}

}  // namespace

// A capacity of 0 becomes 1; otherwise the eviction loop in Get would call back() on an empty
// list.
TextCache::TextCache(SDL_Renderer* renderer, std::string fontPath, std::size_t capacity)
    : _renderer(renderer), _fontPath(std::move(fontPath)), _capacity(std::max<std::size_t>(capacity, 1)) {
    _ttfReady = TTF_Init() == 0;
    if (!_ttfReady) core::Log::Warning(std::string("text disabled, font library failed: ") + TTF_GetError());
}

TextCache::~TextCache() {
    Clear();
    // Fonts have to be closed before TTF_Quit shuts the library down.
    for (auto& [height, font] : _fonts) TTF_CloseFont(font);
    if (_ttfReady) TTF_Quit();
}

void TextCache::Clear() {
    for (auto& [key, entry] : _lru)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    _lru.clear();
    _entries.clear();
}

TTF_Font* TextCache::Font(int lineHeight) {
    if (!_ttfReady || _fontFailed) return nullptr;
    if (auto it = _fonts.find(lineHeight); it != _fonts.end()) return it->second;
    if (_pointsPerLine == 0) {
        // The ratio of line height to point size belongs to the font; measure it once, large.
        constexpr int kProbe = 200;
        TTF_Font* probe = TTF_OpenFont(_fontPath.c_str(), kProbe);
        if (!probe || TTF_FontHeight(probe) <= 0) {
            core::Log::Warning("text disabled, font " + _fontPath + " not loaded: " + TTF_GetError());
            if (probe) TTF_CloseFont(probe);
            // One failure is final: every later call returns null at the top, so the warning is
            // not repeated each frame.
            _fontFailed = true;
            return nullptr;
        }
        _pointsPerLine = static_cast<float>(kProbe) / static_cast<float>(TTF_FontHeight(probe));
        TTF_CloseFont(probe);
    }
    if (_fonts.size() >= kMaxFonts) {
        // Sizes come from animation as often as from layout; drop them all rather than track use.
        for (auto& [height, font] : _fonts) TTF_CloseFont(font);
        _fonts.clear();
    }
    // If the 200-point probe is 250 pixels high, the ratio is 0.8 and a 30-pixel line opens at 24
    // points.
    const int points = std::max(1, static_cast<int>(std::lround(static_cast<float>(lineHeight) * _pointsPerLine)));
    TTF_Font* font = TTF_OpenFont(_fontPath.c_str(), points);
    if (!font) {
        core::Log::Warning("font " + _fontPath + " not loaded: " + TTF_GetError());
        _fontFailed = true;
        return nullptr;
    }
    _fonts.emplace(lineHeight, font);
    return font;
}

TextCache::Entry TextCache::Get(const std::string& text, int lineHeight, SDL_Color color) {
    if (text.empty() || lineHeight <= 0) return {};
    lineHeight = std::min(lineHeight, kMaxLineHeight);
    // The key ignores alpha, so the texture must too, or the first caller's alpha would reach
    // everyone.
    color.a = 255;
    const std::string key = KeyOf(text, lineHeight, color);
    if (auto it = _entries.find(key); it != _entries.end()) {
        // Splicing relinks the node without invalidating the iterator held in the map.
        _lru.splice(_lru.begin(), _lru, it->second);
        return it->second->second;
    }
    Entry entry = Render(text, lineHeight, color);
    if (!entry.texture) return {};
    while (_lru.size() >= _capacity) {
        if (_lru.back().second.texture) SDL_DestroyTexture(_lru.back().second.texture);
        // The key is read from the list node, so the map entry goes before pop_back.
        _entries.erase(_lru.back().first);
        _lru.pop_back();
    }
    _lru.emplace_front(key, entry);
    _entries.emplace(key, _lru.begin());
    return entry;
}

TextCache::Entry TextCache::Render(const std::string& text, int lineHeight, SDL_Color color) {
    TTF_Font* font = Font(lineHeight);
    if (!font) return {};
    // Blended output carries the text colour in every texel, so filtering leaves no dark rim.
    SDL_Surface* surface = text.find('\n') == std::string::npos
                               ? TTF_RenderUTF8_Blended(font, text.c_str(), color)
                               : TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color, 0);
    if (!surface) {
        core::Log::Warning("text '" + text + "' not rendered: " + TTF_GetError());
        return {};
    }
    Entry entry;
    entry.texture = SDL_CreateTextureFromSurface(_renderer, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    SDL_FreeSurface(surface);
    if (!entry.texture) return {};
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    return entry;
}

}  // namespace sdl
