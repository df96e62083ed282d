#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/result.h"

namespace platform {

// Looks up an environment variable; nullopt when unset. Injectable so tests need not touch the
// process environment.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

std::optional<std::string> ProcessEnvironment(const std::string& name);

// The value of "--data-dir DIR" (or "--data-dir=DIR") among the arguments, if present; an empty
// string when the flag has no value, which ResolveDataDir() refuses.
std::optional<std::string> FindDataDirArgument(int argc, const char* const* argv);

// The folder where the game keeps its files, created (with its parents) if missing:
// `explicitDir` if given (relative paths are taken from the working folder), else
// $XDG_DATA_HOME/nestling when that is an absolute path, else $HOME/.local/share/nestling.
// Fails, with the reason, when no folder can be named or created.
core::Result<std::filesystem::path> ResolveDataDir(const std::optional<std::string>& explicitDir,
                                                   const EnvironmentLookup& environment = ProcessEnvironment);

}  // namespace platform
