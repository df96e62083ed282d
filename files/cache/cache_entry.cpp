/*
 * Prints an entry's 16 file bytes as GUID text and draws fresh random bytes for new entries.
 */
#include "files/cache/cache_entry.h"

#include <random>

namespace files {

std::string CacheEntry::FileName() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    // The first three groups are printed with their bytes reversed: leading bytes 01 02 03 04 come
    // out as "04030201".
    static constexpr int kOrder[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
    std::string name;
    name.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) name.push_back('-');
        std::uint8_t byte = FileBytes[static_cast<std::size_t>(kOrder[i])];
        name.push_back(kDigits[byte >> 4]);
        name.push_back(kDigits[byte & 0xF]);
    }
    return name;
}

std::array<std::uint8_t, 16> NewFileBytes() {
    // Seeded once per thread, so calls on different threads share no generator and need no lock.
    thread_local std::mt19937_64 generator = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < 16; i += 8) {
        std::uint64_t word = generator();
        for (std::size_t j = 0; j < 8; ++j) bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
    }
    // Byte 7 opens the third printed group (kOrder[6] is 7), so the version digit goes in its high
    // half.
    bytes[7] = static_cast<std::uint8_t>((bytes[7] & 0x0F) | 0x40);  // version 4: "xxxxxxxx-xxxx-4xxx-..."
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant: "...-4xxx-[89ab]xxx-..."
    return bytes;
}

}  // namespace files
