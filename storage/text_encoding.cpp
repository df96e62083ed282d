/*
 * Converts between UTF-8 in memory and the bytes of a file, one code point at a time.
 * ForEachCodePoint takes UTF-8 apart and AppendUtf8 puts it together, so even UTF-8 to UTF-8 goes
 * through both and comes out valid. UTF-16 is read and written in two-byte units of either byte
 * order. Broken input turns into replacement characters, not into an error.
 */
#include "storage/text_encoding.h"

namespace storage {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Expects a code point that is no surrogate and at most 0x10FFFF; the callers see to that. U+20AC
// takes the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The code points of UTF-8 text; each broken sequence yields one replacement character.
template <class Sink>
void ForEachCodePoint(std::span<const std::uint8_t> bytes, Sink sink) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::uint8_t lead = bytes[i];
        // The leading one bits of the first byte give the length: 0xE2 is 1110 0010, so three
        // bytes. A continuation byte such as 0x82 cannot lead and gives 0.
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > bytes.size()) {
            sink(kReplacement);
            // Moves on by one byte only, so valid text right after a broken lead byte is still
            // decoded.
            ++i;
            continue;
        }
        // Strips the length bits: the mask is 0x1F for two bytes, 0x0F for three and 0x07 for
        // four.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length && valid; ++k) {
            std::uint8_t next = bytes[i + static_cast<std::size_t>(k)];
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
        // The minimum refuses overlong forms: C0 AF would decode to 0x2F, which is below 0x80.
        // Surrogates and values above 0x10FFFF are no code points in UTF-8.
        if (!valid || c < kMinimum[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            sink(kReplacement);
            ++i;
            continue;
        }
        sink(c);
        i += static_cast<std::size_t>(length);
    }
}

}  // namespace

std::string DecodeText(std::span<const std::uint8_t> bytes, Encoding encoding) {
    std::string text;
    if (encoding == Encoding::Utf8) {
        text.reserve(bytes.size());
        ForEachCodePoint(bytes, [&](char32_t c) { AppendUtf8(text, c); });
        return text;
    }
    bool little = encoding == Encoding::Utf16LE;
    auto unit = [&](std::size_t at) -> char32_t {
        return little ? bytes[at] | (bytes[at + 1] << 8) : (bytes[at] << 8) | bytes[at + 1];
    };
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        char32_t c = unit(i);
        // A high surrogate is paired only if the whole next unit is there to be read.
        if (c >= 0xD800 && c <= 0xDBFF && i + 3 < bytes.size()) {
            char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
                AppendUtf8(text, 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00));
                // Together with the loop's own step this passes all four bytes of the pair.
                i += 2;
                continue;
            }
        }
        // A surrogate without its partner is replaced alone; the unit after it is decoded in its
        // own right.
        AppendUtf8(text, c >= 0xD800 && c <= 0xDFFF ? kReplacement : c);
    }
    // An odd last byte is half a unit and becomes one replacement character.
    if (i < bytes.size()) AppendUtf8(text, kReplacement);
    return text;
}

std::vector<std::uint8_t> EncodeText(std::string_view text, Encoding encoding) {
    std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    std::vector<std::uint8_t> out;
    if (encoding == Encoding::Utf8) {
        std::string clean;
        ForEachCodePoint(bytes, [&](char32_t c) { AppendUtf8(clean, c); });
        out.assign(clean.begin(), clean.end());
        return out;
    }
    bool little = encoding == Encoding::Utf16LE;
    auto put = [&](char32_t unit) {
        auto high = static_cast<std::uint8_t>(unit >> 8), low = static_cast<std::uint8_t>(unit & 0xFF);
        out.push_back(little ? low : high);
        out.push_back(little ? high : low);
    };
    ForEachCodePoint(bytes, [&](char32_t c) {
        if (c < 0x10000) {
            put(c);
        } else {
            // The reverse of the pairing in DecodeText: U+1F600 less 0x10000 is 0xF600, which
            // splits into 0x3D and 0x200, so D83D DE00.
            put(0xD800 + ((c - 0x10000) >> 10));
            put(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    });
    return out;
}

}  // namespace storage
