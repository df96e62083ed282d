/*
 * Chooses the folder for the game's files and makes sure it exists. FindDataDirArgument takes the
 * flag's value from the command line in the form ResolveDataDir accepts; that has ChooseFolder
 * name a path, then tidies and creates it. A flag without a value travels as an empty string, kept
 * apart from nullopt, so it fails instead of falling back to the default folder.
 */
#include "platform/data_dir.h"

#include <cstdlib>
#include <string_view>
#include <system_error>

#include "platform/os_error.h"

namespace platform {

namespace {

constexpr std::string_view kFlag = "--data-dir";
constexpr const char* kAppFolder = "nestling";

core::Result<std::filesystem::path> ChooseFolder(const std::optional<std::string>& explicitDir,
                                                 const EnvironmentLookup& environment) {
    using core::ErrorCode;
    // An explicit folder settles the matter: if it cannot be resolved, the error is returned and
    // the environment is not tried.
    if (explicitDir) {
        if (explicitDir->empty()) return core::Fail(ErrorCode::InvalidArgument, std::string(kFlag) + " needs a folder");
        std::error_code ec;
        auto absolute = std::filesystem::absolute(*explicitDir, ec);
        if (ec) return core::Fail(OsError("cannot resolve", *explicitDir, ec));
        return absolute;
    }
    // Relative values are ignored, as the XDG base directory rules ask.
    if (auto xdg = environment("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute()) {
        return std::filesystem::path(*xdg) / kAppFolder;
    }
    if (auto home = environment("HOME"); home && std::filesystem::path(*home).is_absolute()) {
        return std::filesystem::path(*home) / ".local" / "share" / kAppFolder;
    }
    return core::Fail(ErrorCode::NotFound, "no data folder: HOME is not set to an absolute path and no " +
                                               std::string(kFlag) + " was given");
}

}  // namespace

std::optional<std::string> ProcessEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    // A variable that is set but empty gives an empty string; ChooseFolder passes over it, as an
    // empty path is not absolute.
    if (!value) return std::nullopt;
    return std::string(value);
}

// The last flag wins: "--data-dir a --data-dir=b" gives "b".
std::optional<std::string> FindDataDirArgument(int argc, const char* const* argv) {
    std::optional<std::string> found;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == kFlag) {
            // Stepping i takes the next argument as the value whatever it looks like, so it is not
            // read again as a flag.
            found = i + 1 < argc ? std::string(argv[++i]) : std::string();
        } else if (arg.starts_with(kFlag) && arg.size() > kFlag.size() && arg[kFlag.size()] == '=') {
            // The '=' sits at index 10 and the value starts at 11; "--data-dir=" gives an empty
            // string.
            found = std::string(arg.substr(kFlag.size() + 1));
        }
    }
    return found;
}

core::Result<std::filesystem::path> ResolveDataDir(const std::optional<std::string>& explicitDir,
                                                   const EnvironmentLookup& environment) {
    auto folder = ChooseFolder(explicitDir, environment);
    if (!folder) return folder;
    std::filesystem::path path = folder->lexically_normal();
    if (!path.has_filename() && path.has_relative_path()) path = path.parent_path();  // "a/b/" to "a/b"
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) return core::Fail(OsError("cannot create the data folder", path, ec));
    if (!std::filesystem::is_directory(path, ec)) {
        return core::Fail(core::ErrorCode::Io, "the data folder " + path.string() + " is not a folder");
    }
    return path;
}

}  // namespace platform
