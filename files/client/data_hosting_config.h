#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace files {

// The hosting configuration: {"BaseUrl": "https://...", "FileInfos": [{"Key": ..., "Hash": ...}]}.
struct DataHostingConfig {
    struct FileInfo {
        std::string Key;
        std::string Hash;
    };
    std::string BaseUrl;
    std::vector<FileInfo> FileInfos;
};

// Reads the document's shape: an object whose "BaseUrl" is an http(s) address and whose
// "FileInfos" is an array of objects with string "Key" and "Hash". Other members are not read.
// Repeated keys are left for the caller, who adds the files in order.
core::Result<DataHostingConfig> ParseDataHostingConfig(std::string_view text);

}  // namespace files
