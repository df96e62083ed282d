#include "backends/sdl/sdl_drawer.h"

#include <algorithm>
#include <cmath>

namespace sdl {
namespace {

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(core::Clamp01(v) * 255)); }

SDL_Color ToSdl(const core::Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// Where a picture that failed to load would be: visible, but plainly not art.
constexpr core::Color kPlaceholder{0.78f, 0.78f, 0.8f, 0.75f};
// The bars beside the logical screen are the background in shadow.
constexpr float kBarShade = 0.55f;

}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, std::filesystem::path contentDir, std::string fontPath)
    : _renderer(renderer), _images(renderer, std::move(contentDir)), _texts(renderer, std::move(fontPath)) {}

SdlDrawer::Placed SdlDrawer::Place(const engine::DrawItem& item, const ViewTransform& view) const {
    if (item.space == engine::DrawSpace::World) {
        const float scale = view.PixelsPerUnit() * _fit.scale;
        return {_fit.ToOutput(view.WorldToLogical(item.position.XY())), item.size * scale, scale};
    }
    return {_fit.ToOutput(item.position.XY()), item.size * _fit.scale, _fit.scale};
}

void SdlDrawer::Clear(const ViewTransform& view) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    const core::Color& bg = view.background;
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    const core::Color bar = _barColor.value_or(core::Color{bg.r * kBarShade, bg.g * kBarShade, bg.b * kBarShade, 1});
    SDL_SetRenderDrawColor(_renderer, ToByte(bar.r), ToByte(bar.g), ToByte(bar.b), 255);
    SDL_RenderClear(_renderer);
    SDL_Rect screen{static_cast<int>(_fit.offset.x), static_cast<int>(_fit.offset.y),
                    static_cast<int>(std::ceil(_fit.size.x)), static_cast<int>(std::ceil(_fit.size.y))};
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    // A bar a pixel or two wide reads as a glitch at the window's edge, not as a frame.
    if (width - screen.w < 3) screen = {0, screen.y, width, screen.h};
    if (height - screen.h < 3) screen = {screen.x, 0, screen.w, height};
    SDL_SetRenderDrawColor(_renderer, ToByte(bg.r), ToByte(bg.g), ToByte(bg.b), 255);
    SDL_RenderFillRect(_renderer, &screen);
    // Nothing drawn spills into the bars: what a phone of this shape would not show stays hidden.
    SDL_RenderSetClipRect(_renderer, &screen);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

void SdlDrawer::Draw(const engine::DrawList& list, const ViewTransform& view) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    _fit = OutputFit::Fit(width, height, view.logical);
    Clear(view);
    _mesh.Clear();
    for (const engine::DrawItem& item : list.Items()) {
        const Placed placed = Place(item, view);
        // The house is wider than the screen: what lies wholly outside it is neither decoded nor
        // drawn. A bounding circle keeps rotated items safe; text has no known width, so it stays.
        if (item.kind != engine::DrawKind::Text) {
            const float reach = 0.5f * std::hypot(placed.size.x, placed.size.y);
            if (placed.center.x + reach < 0 || placed.center.y + reach < 0 ||
                placed.center.x - reach > static_cast<float>(width) ||
                placed.center.y - reach > static_cast<float>(height))
                continue;
        }
        switch (item.kind) {
            case engine::DrawKind::RoundedRect:
                _mesh.AddRoundedRect(placed.center, placed.size, item.cornerRadius * placed.scale, item.rotation,
                                     ToSdl(item.color));
                break;
            case engine::DrawKind::Ellipse:
                _mesh.AddEllipse(placed.center, placed.size, item.rotation, ToSdl(item.color));
                break;
            case engine::DrawKind::Image:
                DrawImage(item, placed);
                break;
            case engine::DrawKind::Text:
                DrawText(item, placed);
                break;
        }
    }
    _mesh.Flush(_renderer);
    SDL_RenderSetClipRect(_renderer, nullptr);
}

void SdlDrawer::DrawImage(const engine::DrawItem& item, const Placed& placed) {
    SDL_Texture* texture = _images.Get(item.image);
    if (!texture) {
        core::Color c = kPlaceholder;
        c.a *= item.color.a;
        const float radius = 0.2f * std::min(std::abs(placed.size.x), std::abs(placed.size.y));
        _mesh.AddRoundedRect(placed.center, placed.size, radius, item.rotation, ToSdl(c));
        return;
    }
    // Shapes queued so far lie beneath this picture.
    _mesh.Flush(_renderer);
    const SDL_Color c = ToSdl(item.color);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    const SDL_FRect dst{placed.center.x - placed.size.x / 2, placed.center.y - placed.size.y / 2, placed.size.x,
                        placed.size.y};
    // SDL turns clockwise on a y-down screen; ours turn counter-clockwise.
    SDL_RenderCopyExF(_renderer, texture, nullptr, &dst, -item.rotation, nullptr,
                      item.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlDrawer::DrawText(const engine::DrawItem& item, const Placed& placed) {
    const int lineHeight = static_cast<int>(std::lround(std::abs(placed.size.y)));
    const SDL_Color c = ToSdl(item.color);
    if (c.a == 0) return;
    const TextCache::Entry entry = _texts.Get(item.text, lineHeight, c);
    if (!entry.texture) return;
    _mesh.Flush(_renderer);
    SDL_SetTextureAlphaMod(entry.texture, c.a);
    const float w = static_cast<float>(entry.width);
    const float h = static_cast<float>(entry.height);
    SDL_FRect dst{placed.center.x - w / 2, placed.center.y - h / 2, w, h};
    if (item.rotation == 0) {
        // Glyphs were rasterised for whole pixels; landing between them would blur every one.
        dst.x = std::round(dst.x);
        dst.y = std::round(dst.y);
    }
    SDL_RenderCopyExF(_renderer, entry.texture, nullptr, &dst, -item.rotation, nullptr,
                      item.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

}  // namespace sdl
