/*
 * Small helpers that turn text into bytes and carry whole contents between disk, streams and
 * strings, so that storage tests can compare them directly.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "storage/stream.h"
#include "tests/platform/temp_folder.h"

namespace storage::testing {

using platform::testing::TempFolder;

inline std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// What is left of a stream, as text.
inline std::string Rest(Stream& stream) {
    std::string text;
    std::uint8_t chunk[4096];
    for (;;) {
        auto got = stream.Read(chunk);
        // A failed read ends the loop just as the end of the stream does, so the caller sees
        // shorter text and no error.
        if (!got || *got == 0) return text;
        text.append(reinterpret_cast<const char*>(chunk), *got);
    }
}

inline void Put(const std::filesystem::path& file, std::string_view contents) {
    std::filesystem::create_directories(file.parent_path());
    // The unnamed stream closes at the end of this statement, so the contents can be read back at
    // once.
    std::ofstream(file, std::ios::binary) << contents;
}

inline std::string Get(const std::filesystem::path& file) {
    // A file that cannot be opened yields "", the same as an empty one.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every file and directory below `folder` with its contents ("/" for a directory), to see that
// nothing changed.
inline std::map<std::string, std::string> Tree(const std::filesystem::path& folder) {
    std::map<std::string, std::string> tree;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        std::string name = entry.path().lexically_relative(folder).string();
        // is_directory follows links, so a link to a folder is recorded as "/", but the iterator
        // does not enter it.
        tree[name] = entry.is_directory() ? "/" : Get(entry.path());
    }
    return tree;
}

}  // namespace storage::testing
