#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace storage {

// How text is stored in a file. Text in memory is UTF-8. No byte-order mark is written or taken
// away; bytes that are no valid text become U+FFFD.
enum class Encoding { Utf8, Utf16LE, Utf16BE };

std::string DecodeText(std::span<const std::uint8_t> bytes, Encoding encoding);
std::vector<std::uint8_t> EncodeText(std::string_view text, Encoding encoding);

}  // namespace storage
