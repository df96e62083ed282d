#pragma once
#include <string_view>

namespace engine::view {

// Whether an entry name of a content bundle is one we keep: a relative path of "/"-separated
// components, none of them empty, "." or "..", with no NUL, no backslash and no drive letter, so
// that no name can be read as a place outside the bundle by whatever unpacks or serves it. A
// trailing "/" marks a folder entry and is allowed.
bool IsSafeEntryName(std::string_view name);

}  // namespace engine::view
