/*
 * Picks a decoder from the first bytes of a document and re-encodes UTF-16 or UTF-32 as UTF-8.
 * DecodeDocumentText strips the mark, FromUtf16 and FromUtf32 check lengths and values, Unit
 * assembles each code unit in the given byte order, and AppendUtf8 writes the result.
 */
#include "files/client/json_text.h"

#include <cstdint>

namespace files {

namespace {

// Checks nothing itself: callers pass a value up to 0x10FFFF that is no surrogate. 0x20AC, for
// example, takes the three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The caller makes sure that `width` bytes exist from `at` on. Read little-endian, the bytes 41 00
// give 0x0041, since the index then runs from the last byte down.
std::uint32_t Unit(std::string_view bytes, std::size_t at, std::size_t width, bool bigEndian) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        auto byte = static_cast<std::uint8_t>(bytes[at + (bigEndian ? i : width - 1 - i)]);
        value = (value << 8) | byte;
    }
    return value;
}

core::Result<std::string> FromUtf16(std::string_view bytes, bool bigEndian) {
    if (bytes.size() % 2) return core::Fail(core::ErrorCode::Corrupted, "UTF-16 text of an odd length");
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        std::uint32_t unit = Unit(bytes, i, 2, bigEndian);
        if (unit >= 0xD800 && unit < 0xDC00) {
            if (i + 4 > bytes.size()) return core::Fail(core::ErrorCode::Corrupted, "UTF-16 text cut in a pair");
            std::uint32_t low = Unit(bytes, i + 2, 2, bigEndian);
            if (low < 0xDC00 || low >= 0xE000) return core::Fail(core::ErrorCode::Corrupted, "a lone UTF-16 surrogate");
            // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
            // Skips the low half; the loop's own step skips the high one.
            i += 2;
        } else if (unit >= 0xDC00 && unit < 0xE000) {
            return core::Fail(core::ErrorCode::Corrupted, "a lone UTF-16 surrogate");
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

core::Result<std::string> FromUtf32(std::string_view bytes, bool bigEndian) {
    if (bytes.size() % 4) return core::Fail(core::ErrorCode::Corrupted, "UTF-32 text of a broken length");
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        std::uint32_t c = Unit(bytes, i, 4, bigEndian);
        if (c > 0x10FFFF || (c >= 0xD800 && c < 0xE000))
            return core::Fail(core::ErrorCode::Corrupted, "not a character in UTF-32 text");
        AppendUtf8(out, c);
    }
    return out;
}

}  // namespace

core::Result<std::string> DecodeDocumentText(std::string_view bytes) {
    // The little-endian UTF-32 mark begins with the UTF-16 mark FF FE, so the four-byte marks have
    // to be tested first. The explicit length keeps the zero bytes, at which a plain literal would
    // end.
    if (bytes.starts_with(std::string_view("\x00\x00\xFE\xFF", 4))) return FromUtf32(bytes.substr(4), true);
    if (bytes.starts_with(std::string_view("\xFF\xFE\x00\x00", 4))) return FromUtf32(bytes.substr(4), false);
    if (bytes.starts_with("\xEF\xBB\xBF")) return std::string(bytes.substr(3));
    if (bytes.starts_with("\xFE\xFF")) return FromUtf16(bytes.substr(2), true);
    if (bytes.starts_with("\xFF\xFE")) return FromUtf16(bytes.substr(2), false);
    return std::string(bytes);
}

}  // namespace files
