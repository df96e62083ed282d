#pragma once
#include <string>

namespace files::testing {

// What the kill helper stores under a key and hash: long enough to span several writes.
inline std::string KillContent(const std::string& key, const std::string& hash) {
    const std::string piece = key + "|" + hash + ";";
    std::string content;
    content.reserve(1000 + piece.size());
    while (content.size() < 1000) content.append(piece);
    return content;
}

}  // namespace files::testing
