#pragma once
#include <string_view>

#include "core/result.h"

namespace platform {

// Whether `url` is an address the game may hand to the system: an http, https or market address
// of at most 2048 characters, made only of the characters an address may hold (letters, digits,
// "-._~:/?#[]@!$&'()*+,;=" and %XX escapes), an http or https one with a host. Anything else,
// blanks, quotes and control characters included, fails with InvalidArgument naming the reason.
core::Status CheckOpenableUrl(std::string_view url);

}  // namespace platform
