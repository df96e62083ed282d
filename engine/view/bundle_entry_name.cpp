/*
 * Rejects a name on its whole-string faults first, then checks it part by part between slashes.
 */
#include "engine/view/bundle_entry_name.h"

namespace engine::view {

bool IsSafeEntryName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\0') != std::string_view::npos || name.find('\\') != std::string_view::npos) return false;
    if (name.size() >= 2 && name[1] == ':') return false;
    // Only one slash is dropped: "a/" passes, while "a//" leaves "a/", whose last part is empty,
    // and fails.
    if (name.back() == '/') name.remove_suffix(1);
    while (true) {
        auto slash = name.find('/');
        auto part = name.substr(0, slash);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) return true;
        name.remove_prefix(slash + 1);
    }
}

}  // namespace engine::view
