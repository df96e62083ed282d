#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/result.h"
#include "platform/json/json.h"

namespace engine::view {

// What a bundle may hold. A bundle comes from the web host, so an archive past any of these is
// refused whole rather than read in part.
struct BundleLimits {
    std::size_t maxEntries = 4096;
    std::size_t maxNameBytes = 512;
    std::uint64_t maxEntryBytes = std::uint64_t{32} << 20;
    std::uint64_t maxTotalBytes = std::uint64_t{128} << 20;  // unpacked, and also the archive itself
};

// A content bundle: a zip archive of view templates (JSON trees of nodes and their components) and
// the PNG or JPEG pictures they show, unpacked whole when opened, so a damaged or oversized archive
// is found at once and the bundle is a plain value afterwards (any thread may read it).
class ContentBundle {
public:
    // Corrupted for anything that is not a well-formed archive within `limits` whose entry names
    // all pass IsSafeEntryName, or that names one entry twice. Folder entries are not kept.
    static core::Result<ContentBundle> FromBytes(std::string_view archive, const BundleLimits& limits = {});
    static core::Result<ContentBundle> Open(const std::filesystem::path& file, const BundleLimits& limits = {});

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // The entry names in archive order.
    const std::vector<std::string>& List() const { return _names; }
    bool Contains(std::string_view entry) const;
    core::Result<std::string_view> Read(std::string_view entry) const;  // NotFound when absent
    // The named view template: an entry holding a JSON object.
    core::Result<platform::json::Json> ReadTemplate(std::string_view entry) const;

    // The same entries, in the same order, every one stored without compression: the form that
    // is read fastest and in place. Written atomically: `file` holds the old bytes or all the new.
    core::Result<std::string> UncompressedBytes() const;
    core::Status WriteUncompressed(const std::filesystem::path& file) const;

private:
    std::string _name;
    std::vector<std::string> _names;
    std::unordered_map<std::string, std::string> _contents;
};

}  // namespace engine::view
