#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "files/cache/cache_entry.h"

namespace files {

// "CacheFile.json": {"Entries":[{"Key":...,"Hash":...,"FileBytes":[16 numbers]}...]}, compact
// UTF-8 without a byte-order mark.
std::string WriteCacheIndex(const std::vector<CacheEntry>& entries);

// The index as read back from the disk: a document that is not an index fails as a whole; each
// element is read on its own, so one damaged element costs only itself. A leading UTF-8
// byte-order mark is accepted. FileBytes must be exactly 16 integers from 0 to 255.
core::Result<std::vector<core::Result<CacheEntry>>> ParseCacheIndex(std::string_view text);

}  // namespace files
