/*
 * Reads the command line from left to right and stops at the first problem, with InvalidArgument
 * and a message. Pairs of option and value come first; the first word without "--" is the command,
 * and what follows belongs to it. The number of arguments is checked last, per command, so that
 * whoever runs the command can index them freely.
 */
#include "storage/tool/share_command_line.h"

#include <cmath>
#include <cstdlib>
#include <set>

namespace storage::tool {

core::Result<ShareCommandLine> ParseShareCommandLine(const std::vector<std::string>& words) {
    auto bad = [](const std::string& why) { return core::Fail(core::ErrorCode::InvalidArgument, why); };
    ShareCommandLine line;
    std::size_t i = 0;
    // Goes by pairs, so a value may itself begin with "--". A repeated option keeps its last
    // value.
    for (; i < words.size() && words[i].starts_with("--"); i += 2) {
        if (i + 1 >= words.size()) return bad(words[i] + " needs a value");
        const std::string& value = words[i + 1];
        if (words[i] == "--device")
            line.device = value;
        else if (words[i] == "--app")
            line.app = value;
        else if (words[i] == "--peer")
            line.peer = value;
        else
            return bad("unknown option " + words[i]);
    }
    if (line.device.empty()) return bad("--device is missing");
    if (line.app.empty()) return bad("--app is missing");
    if (i >= words.size()) return bad("the command is missing");
    line.command = words[i++];
    for (; i < words.size(); ++i) {
        // Accepted before or after the path, but for `lock` alone: `put notes --hold` stores the
        // text "--hold".
        if (words[i] == "--hold" && line.command == "lock") {
            if (i + 1 >= words.size()) return bad("--hold needs seconds");
            char* end = nullptr;
            double seconds = std::strtod(words[i + 1].c_str(), &end);
            // "5s" fails because parsing stops at the s. strtod also accepts "nan" and "inf"; NaN
            // would slip through both comparisons, so isfinite is needed.
            if (*end != '\0' || !std::isfinite(seconds) || seconds < 0 || seconds > 86400)
                return bad("--hold needs seconds from 0 to 86400");
            line.holdSeconds = seconds;
            ++i;
        } else {
            line.arguments.push_back(words[i]);
        }
    }
    static const std::set<std::string> kNoArguments = {"serve", "others"};
    static const std::set<std::string> kPaths = {"ls", "cat", "rm", "mkdir"};
    std::size_t count = line.arguments.size();
    if (kNoArguments.contains(line.command)) {
        if (count != 0) return bad(line.command + " takes no arguments");
    } else if (kPaths.contains(line.command)) {
        if (count == 0) return bad(line.command + " needs a path");
    } else if (line.command == "put") {
        if (count < 1 || count > 2) return bad("put needs a path and, optionally, the text");
    } else if (line.command == "mv") {
        if (count != 2) return bad("mv needs two paths");
    } else if (line.command == "lock") {
        if (count != 1) return bad("lock needs one path");
    } else {
        return bad("unknown command " + line.command);
    }
    // Both commands are handled before the peer is looked at, so without this check the option
    // would be ignored silently.
    if ((line.command == "serve" || line.command == "others") && line.peer)
        return bad(line.command + " takes no --peer");
    return line;
}

}  // namespace storage::tool
