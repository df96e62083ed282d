#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "core/result.h"

namespace platform::json {

// Member order is kept as written, so a file read and written back keeps its layout.
using Json = nlohmann::ordered_json;

// Documents nested deeper than this are rejected: nothing we store comes close, and it keeps
// the recursive writer and readers safe from hostile input.
inline constexpr int kMaxDepth = 256;

// Parses a whole document; text that is not JSON is Corrupted. No exception escapes.
// Integers keep their exact 64-bit value (signed, or unsigned when above INT64_MAX); only numbers
// with a fraction or exponent, or beyond 64 bits, become doubles.
core::Result<Json> Parse(std::string_view text);

// Compact text (no spaces). Floating-point numbers are written with the shortest digits that read
// back to the same double, so a value made by FloatValue() appears as the float's own shortest
// form (0.1f as 0.1). NaN and infinity become null; invalid UTF-8 in strings becomes U+FFFD.
std::string Write(const Json& value);

// A number that Write() renders as the shortest text reading back to exactly `value`
// (through ReadFloat). Storing a float directly would write its 17-digit double expansion.
Json FloatValue(float value);

}  // namespace platform::json
