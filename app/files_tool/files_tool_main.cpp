// nestling-files: fetches, inspects and clears the remote files of a hosting configuration through
// the game's own client and cache, for the people who publish and debug content.
#include <iostream>
#include <string>
#include <vector>

#include "app/files_tool/files_tool.h"
#include "app/files_tool/files_tool_options.h"
#include "core/log.h"
#include "platform/system/terminal.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto options = app::ParseFilesToolOptions(args);
    if (!options) {
        std::cerr << "nestling-files: " << options.error().Text() << '\n' << app::kFilesToolUsage << '\n';
        return 2;
    }
    // The client's own log lines would bury the one line an error gets here.
    core::Log::SetConsole(false);
    return app::RunFilesTool(*options, std::cout, std::cerr, platform::StandardErrorIsTerminal());
}
