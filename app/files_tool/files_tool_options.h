#pragma once
#include <string>
#include <vector>

#include "core/result.h"

namespace app {

// The command line of nestling-files:
//   nestling-files --config URL --cache DIR [--offline] COMMAND
// with COMMAND one of  fetch KEY... [--out FILE]  |  state KEY...  |  list  |  clear.
struct FilesToolOptions {
    std::string config;
    std::string cache;
    bool offline = false;
    std::string command;
    std::vector<std::string> keys;
    std::string out;  // fetch of one key: where its content is copied
};

// InvalidArgument with one line saying what is wrong.
core::Result<FilesToolOptions> ParseFilesToolOptions(const std::vector<std::string>& args);

extern const char* const kFilesToolUsage;

}  // namespace app
