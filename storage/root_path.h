#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"

namespace storage {

// Path confinement, judged on whole components, never on string prefixes: a sibling "R-evil" is
// not under "R". Repeated and trailing separators and "." components are ignored; a ".." component
// or a NUL anywhere refuses the path, wherever it would lead.

// Whether `path` is `root` itself or lies beneath it.
bool IsUnderRoot(std::string_view root, std::string_view path);
// The components of `path` after those of `root`, joined by "/"; empty for the root itself; none
// when `path` is not under `root`.
std::optional<std::string> RelativeToRoot(std::string_view root, std::string_view path);
// `root` joined with a relative path as RelativeToRoot gives it.
std::string JoinUnderRoot(std::string_view root, std::string_view relative);

// The first checks of every file interface: "path is null" (a default-constructed view) and
// "path is empty".
core::Status CheckPathPresent(std::string_view path);

}  // namespace storage
