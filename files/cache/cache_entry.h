#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace files {

// One cached key: the version it was stored under and the random GUID that names its content
// file. A key never becomes a file name, so no key, however hostile, can reach outside the cache
// folder.
struct CacheEntry {
    std::string Key;
    std::string Hash;
    std::array<std::uint8_t, 16> FileBytes{};

    // The GUID as text in its usual mixed-endian layout: b3b2b1b0-b5b4-b7b6-b8b9-b10..b15, lowercase.
    std::string FileName() const;
    bool operator==(const CacheEntry&) const = default;
};

// 16 random bytes marked as a version 4 GUID (in the layout FileName() prints).
std::array<std::uint8_t, 16> NewFileBytes();

}  // namespace files
