#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "storage/file_interface.h"
#include "storage/text_encoding.h"

namespace storage {

// Whole-file reads and writes over any storage. Each takes a full path and, except CopyFile, fails
// with "Using bad path" before touching the storage when the path is not beneath its root (judged
// on whole components; ".." and NUL refused).

core::Result<std::vector<std::uint8_t>> ReadAllBytes(IFileInterface& fi, std::string_view path);
core::Result<std::string> ReadAllText(IFileInterface& fi, std::string_view path, Encoding encoding = Encoding::Utf8);
// Split at "\r\n", "\r" and "\n"; empty lines kept, and a text ending in a separator ends in an
// empty line.
core::Result<std::vector<std::string>> ReadAllLines(IFileInterface& fi, std::string_view path,
                                                    Encoding encoding = Encoding::Utf8);

core::Status WriteAllBytes(IFileInterface& fi, std::string_view path, std::span<const std::uint8_t> bytes);
core::Status WriteAllBytes(IFileInterface& fi, std::string_view path, std::span<const std::uint8_t> bytes,
                           std::int64_t offset, std::int64_t count);
core::Status WriteAllText(IFileInterface& fi, std::string_view path, std::string_view text,
                          Encoding encoding = Encoding::Utf8);
// Joined with "\n".
core::Status WriteAllLines(IFileInterface& fi, std::string_view path, const std::vector<std::string>& lines,
                           Encoding encoding = Encoding::Utf8);

// No root check: no caller passes outside input here. One that does must check the paths first.
core::Status CopyFile(IFileInterface& fi, std::string_view sourcePath, std::string_view destinationPath,
                      bool overWrite);
IFileInterface::StreamResult OpenOrCreateFile(IFileInterface& fi, std::string_view path);

// The lines of a text as ReadAllLines splits them.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace storage
