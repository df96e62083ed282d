#pragma once
#include <string>
#include <string_view>

#include "core/result.h"

namespace files {

// The text of a downloaded document as UTF-8: a byte-order mark of UTF-8, UTF-16 or UTF-32 (either
// order) says what it is and is dropped; without one it is taken as UTF-8. Malformed UTF-16 or
// UTF-32 is Corrupted; UTF-8 is left to the JSON reader to check.
core::Result<std::string> DecodeDocumentText(std::string_view bytes);

}  // namespace files
