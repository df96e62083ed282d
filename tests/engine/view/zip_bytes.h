/*
 * Builds a zip archive in memory for tests, without checking names or duplicates. For each entry
 * it appends a local header, name and data to the output and a matching record to a separate
 * directory, which goes after the last entry, followed by the end record.
 */
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine::view::testing {

// A zip archive of stored entries written byte by byte, so a test can put in names and records
// that no well-behaved archiver would write. `lieAboutCrc` records a wrong checksum for each.
inline std::string StoredZip(const std::vector<std::pair<std::string, std::string>>& entries,
                             bool lieAboutCrc = false) {
    // The bitwise form of the zip checksum. Subtracting the low bit from 0 gives a mask of all
    // ones or all zeros, so the polynomial is applied only when that bit is set.
    auto crc32 = [](const std::string& bytes) {
        std::uint32_t crc = 0xFFFFFFFFu;
        for (unsigned char byte : bytes) {
            crc ^= byte;
            for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    };
    // Writes the low bytes first, as zip requires: 0x0102 in 2 bytes becomes 02 01. Higher bytes
    // are dropped, so name lengths and entry counts must stay below 65536.
    auto put = [](std::string& out, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    std::string out, directory;
    for (const auto& [name, data] : entries) {
        // Flipping one bit is enough to make the checksum differ from the true one.
        std::uint32_t crc = crc32(data) ^ (lieAboutCrc ? 1u : 0u);
        // Taken before the header is appended, because the directory must point at the header's
        // first byte.
        auto offset = static_cast<std::uint32_t>(out.size());
        auto size = static_cast<std::uint32_t>(data.size());
        auto nameLength = static_cast<std::uint32_t>(name.size());
        put(out, 0x04034b50, 4);
        for (std::uint32_t v : {20u, 0u, 0u, 0u, 0x21u}) put(out, v, 2);
        // The compressed and plain sizes are the same, as the data is stored.
        put(out, crc, 4), put(out, size, 4), put(out, size, 4);
        put(out, nameLength, 2), put(out, 0, 2);
        out += name + data;
        put(directory, 0x02014b50, 4);
        for (std::uint32_t v : {20u, 20u, 0u, 0u, 0u, 0x21u}) put(directory, v, 2);
        put(directory, crc, 4), put(directory, size, 4), put(directory, size, 4);
        for (std::uint32_t v : {nameLength, 0u, 0u, 0u, 0u}) put(directory, v, 2);
        put(directory, 0, 4), put(directory, offset, 4);
        directory += name;
    }
    // Must be read before the directory is appended, for the end record needs the place where it
    // starts.
    auto directoryOffset = static_cast<std::uint32_t>(out.size());
    auto count = static_cast<std::uint32_t>(entries.size());
    out += directory;
    put(out, 0x06054b50, 4);
    for (std::uint32_t v : {0u, 0u, count, count}) put(out, v, 2);
    put(out, static_cast<std::uint32_t>(directory.size()), 4), put(out, directoryOffset, 4), put(out, 0, 2);
    return out;
}

}  // namespace engine::view::testing
