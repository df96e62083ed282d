/*
 * Turns the command line into FilesToolOptions in two steps: a loop collects options, the command
 * and the keys in whatever order they are mixed, then a row of checks rejects combinations that do
 * not fit. The first problem found ends the parse with an InvalidArgument error.
 */
#include "app/files_tool/files_tool_options.h"

namespace app {

const char* const kFilesToolUsage =
    "usage: nestling-files --config URL --cache DIR [--offline] "
    "(fetch KEY... [--out FILE] | state KEY... | list | clear)";

namespace {

core::Error Bad(std::string what) { return {core::ErrorCode::InvalidArgument, std::move(what)}; }

}  // namespace

core::Result<FilesToolOptions> ParseFilesToolOptions(const std::vector<std::string>& args) {
    FilesToolOptions options;
    bool hasOut = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves i on as well, so the loop does not meet the value again as a command or key. arg
        // still refers to the option itself, which the error names.
        auto value = [&](std::string& into) -> core::Status {
            if (i + 1 >= args.size()) return core::Fail(Bad(arg + " needs a value"));
            into = args[++i];
            return {};
        };
        core::Status taken;
        if (arg == "--config") {
            taken = value(options.config);
        } else if (arg == "--cache") {
            taken = value(options.cache);
        } else if (arg == "--out") {
            taken = value(options.out);
            // Remembered apart from the text, since an empty --out value would otherwise look like
            // no --out at all.
            hasOut = true;
        } else if (arg == "--offline") {
            options.offline = true;
        } else if (arg.starts_with("--")) {
            return core::Fail(Bad("unknown option " + arg));
        } else if (options.command.empty()) {
            options.command = arg;
        } else {
            options.keys.push_back(arg);
        }
        if (!taken) return core::Fail(taken.error());
    }
    if (options.config.empty()) return core::Fail(Bad("--config URL is required"));
    if (options.cache.empty()) return core::Fail(Bad("--cache DIR is required"));
    const std::string& command = options.command;
    if (command.empty()) return core::Fail(Bad("no command given"));
    if (command != "fetch" && command != "state" && command != "list" && command != "clear")
        return core::Fail(Bad("unknown command " + command));
    if ((command == "fetch" || command == "state") && options.keys.empty())
        return core::Fail(Bad(command + " needs at least one key"));
    if ((command == "list" || command == "clear") && !options.keys.empty())
        return core::Fail(Bad(command + " takes no keys"));
    if (hasOut && command != "fetch") return core::Fail(Bad("--out goes with fetch only"));
    // Fetch has at least one key by now, so this turns away two or more, which would all be
    // written to the same file.
    if (hasOut && options.keys.size() != 1) return core::Fail(Bad("--out FILE takes the content of one key"));
    if (hasOut && options.out.empty()) return core::Fail(Bad("--out needs a file"));
    return options;
}

}  // namespace app
