/*
 * Decides whether one path lies beneath another by splitting both into components and comparing
 * them in order. The work is purely on text: the file system is not consulted, so symbolic links
 * are not seen here.
 */
#include "storage/root_path.h"

#include <vector>

#include "storage/errors.h"

namespace storage {

namespace {

// The parts are views into the string given to Split, which must outlive this struct.
struct Components {
    bool absolute = false;
    bool escapes = false;  // a ".." or a NUL
    std::vector<std::string_view> parts;
};

// "/a//./b/" becomes absolute with the parts "a" and "b".
Components Split(std::string_view path) {
    Components result;
    result.absolute = !path.empty() && path.front() == '/';
    if (path.find('\0') != std::string_view::npos) result.escapes = true;
    std::size_t start = 0;
    // At the last component `end` is the path's size, so `start` becomes one more and the loop
    // ends. An empty path takes one round and yields no parts.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part == "..") result.escapes = true;
        if (!part.empty() && part != ".") result.parts.push_back(part);
        start = end + 1;
    }
    return result;
}

}  // namespace

std::optional<std::string> RelativeToRoot(std::string_view root, std::string_view path) {
    Components base = Split(root);
    Components target = Split(path);
    // An absolute and a relative path are not comparable without a current directory, so "data/a"
    // is not under "/data".
    if (base.escapes || target.escapes || base.absolute != target.absolute) return std::nullopt;
    if (target.parts.size() < base.parts.size()) return std::nullopt;
    for (std::size_t i = 0; i < base.parts.size(); ++i)
        if (base.parts[i] != target.parts[i]) return std::nullopt;
    std::string relative;
    for (std::size_t i = base.parts.size(); i < target.parts.size(); ++i) {
        if (!relative.empty()) relative += '/';
        relative += target.parts[i];
    }
    return relative;
}

bool IsUnderRoot(std::string_view root, std::string_view path) { return RelativeToRoot(root, path).has_value(); }

// Trailing slashes of the root are cut, but a lone "/" stays: "/data/" with "a" gives "/data/a",
// and "/" with "a" gives "/a".
std::string JoinUnderRoot(std::string_view root, std::string_view relative) {
    std::string joined(root);
    while (joined.size() > 1 && joined.back() == '/') joined.pop_back();
    if (relative.empty()) return joined;
    if (joined.empty() || joined.back() != '/') joined += '/';
    joined += relative;
    return joined;
}

core::Status CheckPathPresent(std::string_view path) {
    // A null view is also empty, so this test has to come first to give its own message.
    if (path.data() == nullptr) return core::Fail(ArgumentError("path is null"));
    if (path.empty()) return core::Fail(ArgumentError("path is empty"));
    return core::Ok();
}

}  // namespace storage
