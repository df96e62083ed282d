#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace app {

// What the nestling binary was asked to do.
struct Options {
    bool headless = false;
    std::optional<std::string> script;  // "-" reads standard input
    std::optional<std::string> dataDir;
    std::optional<std::string> contentDir;
    std::optional<std::string> screenshotDir;  // where relative screenshot paths go
    std::uint64_t seed = 0;
    bool seedGiven = false;
    bool software = false;                  // desktop: SDL's software renderer
    std::optional<std::string> screenshot;  // desktop: write this frame to a PNG, see quitAfterFrames
    int quitAfterFrames = 0;                // desktop: quit after this many frames (0: run until closed)
    bool timing = false;                    // print the start-up figures to standard error
    bool saveFile = false;                  // the saved game in its own file, not the stored settings
    bool startInHouse = false;              // no main menu: every launch starts in the house
    bool help = false;
};

// Parses the command line; on a bad argument returns nothing and says why.
std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error);
const char* UsageText();

}  // namespace app
