/*
 * Percent-encodes a key byte by byte, so "a b#1" becomes "a%20b%231". A "%" already in the key is
 * encoded as well, so "%20" turns into "%2520".
 */
#include "files/client/url_path_encoding.h"

namespace files {

std::string EncodeUrlPath(std::string_view key) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(key.size());
    for (char c : key) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < '!' || byte > '~' || c == '%' || c == '?' || c == '#') {
            out.push_back('%');
            out.push_back(kDigits[byte >> 4]);
            out.push_back(kDigits[byte & 0xF]);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace files
