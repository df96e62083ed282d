#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/result.h"

namespace storage::tool {

// nestling-share --device DIR --app ID [--peer OTHER] COMMAND [ARGS...]
struct ShareCommandLine {
    std::string device;
    std::string app;
    std::optional<std::string> peer;
    std::string command;  // serve, others, ls, cat, put, rm, mv, mkdir, lock
    std::vector<std::string> arguments;
    std::optional<double> holdSeconds;  // lock --hold S
};

core::Result<ShareCommandLine> ParseShareCommandLine(const std::vector<std::string>& words);

constexpr const char* kShareUsage =
    "usage: nestling-share --device DIR --app ID [--peer OTHER] "
    "serve|others|ls PATH...|cat PATH...|put PATH [TEXT]|rm PATH...|mv FROM TO|mkdir PATH...|lock PATH [--hold S]";

}  // namespace storage::tool
