#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/render/screen.h"
#include "platform/ads/simulated_network.h"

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
    std::optional<std::string> device;      // a simulated device folder for the shared app storage
    std::optional<std::string> app;         // this app's identifier on that device
    // The simulated ad networks: whether a load finds an ad, and when a watched video pays.
    platform::ads::FillMode adsFill = platform::ads::FillMode::Always;
    platform::ads::RewardTiming adsReward = platform::ads::RewardTiming::OnClose;
    double adsRewardDelaySeconds = 0;
    bool startInHouse = false;  // no main menu: every launch starts in the house
    // The screen's size in pixels, all of it safe (default: the engine's own, a tall phone).
    std::optional<engine::Screen> screen;
    bool help = false;
};

// "always", "never" or "sometimes".
std::optional<platform::ads::FillMode> ParseAdsFill(const std::string& text);
// "on-close", "never", or "late" with a delay in milliseconds (0 to an hour).
std::optional<platform::ads::RewardTiming> ParseAdsReward(const std::string& text);
std::optional<double> ParseRewardDelayMilliseconds(const std::string& text);
// "WIDTHxHEIGHT" in pixels, each 100 to 8192.
std::optional<engine::Screen> ParseScreenSize(const std::string& text);

// Parses the command line; on a bad argument returns nothing and says why.
std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error);
const char* UsageText();

}  // namespace app
