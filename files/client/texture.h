#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace files {

// A picture decoded into 32-bit RGBA, rows top to bottom. It starts as the 2 x 2 blank that a
// failed decode leaves. `readable` is false when the caller gave up its main-memory copy: without
// a GPU the pixels stay (the software renderer draws from them), so it is a flag for the engine.
struct Texture {
    int width = 2;
    int height = 2;
    std::vector<std::uint8_t> rgba = std::vector<std::uint8_t>(16, 0);
    bool readable = true;
};

// The largest side a downloaded picture may have; larger ones are refused before any pixel is
// allocated.
inline constexpr int kMaxTextureSide = 8192;

// Decodes PNG or JPEG bytes into `texture`, which sets its real size. Returns false, leaving the
// texture as it was, for bytes that are not such a picture or one larger than kMaxTextureSide.
bool LoadImage(Texture& texture, std::string_view bytes);

}  // namespace files
