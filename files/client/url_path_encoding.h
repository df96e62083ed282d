#pragma once
#include <string>
#include <string_view>

namespace files {

// A key as the path of a URL: every byte outside "!" to "~" (the space included), and "%", "?"
// and "#", which would otherwise change what the URL names, become "%" and two uppercase hex
// digits. "/" stays, so a key's folders stay the URL's.
std::string EncodeUrlPath(std::string_view key);

}  // namespace files
