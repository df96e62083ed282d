// Arbitrary bytes as the cache index read at start: the document fails whole or yields elements,
// each an entry or its own error, and what it yields writes and reads back the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/cache/cache_index.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto parsed = files::ParseCacheIndex(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed) return 0;
    std::vector<files::CacheEntry> entries;
    for (auto& element : *parsed)
        if (element) entries.push_back(*element);
    auto again = files::ParseCacheIndex(files::WriteCacheIndex(entries));
    if (!again || again->size() != entries.size()) __builtin_trap();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& back = (*again)[i];
        // Keys that are not UTF-8 are written with U+FFFD; the bytes naming the file never change.
        if (!back || back->FileBytes != entries[i].FileBytes) __builtin_trap();
    }
    return 0;
}
