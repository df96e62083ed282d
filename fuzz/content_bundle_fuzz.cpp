// Arbitrary bytes as a downloaded content bundle: refused or read within the limits, never
// anything else; what is read keeps only safe names and survives recompression unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/view/bundle_entry_name.h"
#include "engine/view/content_bundle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::view::BundleLimits limits{
        .maxEntries = 64, .maxNameBytes = 128, .maxEntryBytes = 1 << 20, .maxTotalBytes = 4 << 20};
    auto bundle =
        engine::view::ContentBundle::FromBytes(std::string_view(reinterpret_cast<const char*>(data), size), limits);
    if (!bundle) return 0;
    std::uint64_t total = 0;
    for (const auto& name : bundle->List()) {
        if (!engine::view::IsSafeEntryName(name) || name.back() == '/') __builtin_trap();
        total += bundle->Read(name).value().size();
    }
    if (total > limits.maxTotalBytes) __builtin_trap();
    auto stored = bundle->UncompressedBytes();
    if (!stored) __builtin_trap();
    auto again = engine::view::ContentBundle::FromBytes(*stored);
    if (!again || again->List() != bundle->List()) __builtin_trap();
    for (const auto& name : bundle->List())
        if (again->Read(name).value() != bundle->Read(name).value()) __builtin_trap();
    return 0;
}
