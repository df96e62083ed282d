/*
 * Turns the command line into an Options value, or into one message that says why it cannot.
 * ParseOptions walks the arguments once from left to right and stops at the first bad one. Values
 * with a form of their own go to the small parsers above it, which return nothing on bad text and
 * leave the message to ParseOptions. When an option is repeated, the last value wins. The rule
 * that ties two options together is checked after the walk, so their order does not matter.
 */
#include "app/options.h"

#include <charconv>
#include <string_view>

namespace app {

// Nothing here is generated from the parser: a new option in ParseOptions needs its line added by
// hand, and a default named here must be kept equal to the one in the code.
const char* UsageText() {
    return "usage: nestling [options]\n"
           "  --headless             run without a window (with --script: play the script)\n"
           "  --script FILE          play a scenario script (FILE '-' reads standard input)\n"
           "  --data-dir DIR         keep saved data in DIR (default $XDG_DATA_HOME/nestling,\n"
           "                         else ~/.local/share/nestling)\n"
           "  --content-dir DIR      read the game content from DIR (default: next to the binary)\n"
           "  --seed N               seed of the game's random numbers (default: from the clock)\n"
           "  --screenshot-dir DIR   where the script's relative screenshot paths are written\n"
           "  --software             desktop: draw with SDL's software renderer\n"
           "  --screenshot FILE      desktop: write the last frame to FILE when quitting\n"
           "  --frames N             desktop: quit after N frames\n"
           "  --timing               print start-up times and peak memory to standard error\n"
           "  --save-file            keep the saved game in gamedata.json in the data folder, not in\n"
           "                         the stored settings\n"
           "  --device DIR --app ID  the shared app storage on a simulated device: serve this app's\n"
           "                         storage there (default: the folder shared/ in the data folder)\n"
           "  --ads-fill MODE        the simulated ad networks find an ad: always (default), never\n"
           "                         or sometimes (three loads in four, by the seed)\n"
           "  --ads-reward WHEN      a watched video's reward comes: on-close (default), never, or\n"
           "                         late:MS (MS milliseconds after the close)\n"
           "  --start-in-house       no main menu: every launch starts in the house\n"
           "  --screen WxH           the screen's size in pixels, e.g. 1536x2048 for a 3:4 tablet\n"
           "                         (default 414x896, a tall phone); the desktop window too\n"
           "  --help                 show this text\n";
}

// The match is exact and case-sensitive: "Always" gives nothing.
std::optional<platform::ads::FillMode> ParseAdsFill(const std::string& text) {
    if (text == "always") return platform::ads::FillMode::Always;
    if (text == "never") return platform::ads::FillMode::Never;
    if (text == "sometimes") return platform::ads::FillMode::Sometimes;
    return std::nullopt;
}

// Knows the bare word only. "late:250" gives nothing here, so ParseOptions cuts the delay off
// before it calls this.
std::optional<platform::ads::RewardTiming> ParseAdsReward(const std::string& text) {
    if (text == "on-close") return platform::ads::RewardTiming::OnClose;
    if (text == "never") return platform::ads::RewardTiming::Never;
    if (text == "late") return platform::ads::RewardTiming::Late;
    return std::nullopt;
}

// Takes whole milliseconds and returns seconds: "250" gives 0.25. "1.5" is refused because the
// parse stops at the point and leaves text over. The upper limit, 3600 * 1000, is itself accepted.
std::optional<double> ParseRewardDelayMilliseconds(const std::string& text) {
    int ms = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), ms);
    if (ec != std::errc() || p != text.data() + text.size() || ms < 0 || ms > 3600 * 1000) return std::nullopt;
    return ms / 1000.0;
}

// Splits at the first small x, so "1536x2048" gives 1536 and 2048. In "100x200x300" the second
// part is "200x300", which is not wholly a number and is refused.
std::optional<engine::Screen> ParseScreenSize(const std::string& text) {
    constexpr int kSmallest = 100, kLargest = 8192;
    const auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    int size[2] = {0, 0};
    const std::string_view parts[2] = {std::string_view(text).substr(0, x), std::string_view(text).substr(x + 1)};
    for (int i = 0; i < 2; ++i) {
        const auto& part = parts[i];
        auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), size[i]);
        // The end pointer must reach the end of the part, or "800px" would pass as 800. A negative
        // size parses as an int and is then stopped by the lower limit.
        if (part.empty() || ec != std::errc() || p != part.data() + part.size() || size[i] < kSmallest ||
            size[i] > kLargest)
            return std::nullopt;
    }
    engine::Screen screen;
    screen.width = size[0];
    screen.height = size[1];
    screen.safeArea = {0, 0, size[0], size[1]};
    return screen;
}

// error is written only on failure, and the Options built so far are then dropped, so a caller
// never sees half a command line.
std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Captures i by reference: ++i uses up the next argument, so the loop does not read it
        // again as an option. Whatever stands there is taken as the value, even text that begins
        // with dashes.
        auto value = [&](const char* name) -> std::optional<std::string> {
            if (i + 1 >= argc) {
                error = std::string(name) + " needs a value";
                return std::nullopt;
            }
            return std::string(argv[++i]);
        };
        // The type of out decides what is accepted: the seed is unsigned, so "--seed -1" is not a
        // number. A value too big for the type fails in the same way.
        auto number = [&](const char* name, auto& out) -> bool {
            auto v = value(name);
            if (!v) return false;
            auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
            if (ec != std::errc() || p != v->data() + v->size()) {
                error = std::string(name) + ": not a number: " + *v;
                return false;
            }
            return true;
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--script") {
            // Assigns and tests in one step. The test asks whether a value was present, not
            // whether it has any text, so an empty argument passes; when none is left, value has
            // already written the error. The other text options work alike.
            if (!(o.script = value("--script"))) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!(o.dataDir = value("--data-dir"))) return std::nullopt;
        } else if (a == "--device") {
            if (!(o.device = value("--device"))) return std::nullopt;
        } else if (a == "--app") {
            if (!(o.app = value("--app"))) return std::nullopt;
        } else if (a == "--content-dir") {
            if (!(o.contentDir = value("--content-dir"))) return std::nullopt;
        } else if (a == "--screenshot-dir") {
            if (!(o.screenshotDir = value("--screenshot-dir"))) return std::nullopt;
        } else if (a == "--seed") {
            if (!number("--seed", o.seed)) return std::nullopt;
            o.seedGiven = true;
        } else if (a == "--software") {
            o.software = true;
        } else if (a == "--screenshot") {
            if (!(o.screenshot = value("--screenshot"))) return std::nullopt;
        } else if (a == "--frames") {
            if (!number("--frames", o.quitAfterFrames)) return std::nullopt;
        } else if (a == "--timing") {
            o.timing = true;
        } else if (a == "--start-in-house") {
            o.startInHouse = true;
        } else if (a == "--screen") {
            auto v = value("--screen");
            if (!v) return std::nullopt;
            if (!(o.screen = ParseScreenSize(*v))) {
                error = "--screen: expected WIDTHxHEIGHT in pixels, each 100 to 8192, got " + *v;
                return std::nullopt;
            }
        } else if (a == "--save-file") {
            o.saveFile = true;
        } else if (a == "--ads-fill") {
            auto v = value("--ads-fill");
            if (!v) return std::nullopt;
            auto fill = ParseAdsFill(*v);
            if (!fill) {
                error = "--ads-fill: expected always, never or sometimes, got " + *v;
                return std::nullopt;
            }
            o.adsFill = *fill;
        } else if (a == "--ads-reward") {
            auto v = value("--ads-reward");
            if (!v) return std::nullopt;
            // Without a colon, find returns npos and substr keeps the whole text, so "never" stays
            // "never". "late:250" gives "late".
            const std::string when = v->substr(0, v->find(':'));
            auto reward = ParseAdsReward(when);
            std::optional<double> delay = 0.0;
            // Only late takes a delay, and it must have one: "late:250" waits 0.25 seconds, while
            // "late" and "late:" leave delay empty. Any other word with something after it, such
            // as "never:5", has its reward cleared. Both cases then fail the one check below.
            if (reward == platform::ads::RewardTiming::Late)
                delay =
                    v->size() > when.size() ? ParseRewardDelayMilliseconds(v->substr(when.size() + 1)) : std::nullopt;
            else if (v->size() != when.size())
                reward.reset();
            if (!reward || !delay) {
                error = "--ads-reward: expected on-close, never or late:MS, got " + *v;
                return std::nullopt;
            }
            o.adsReward = *reward;
            o.adsRewardDelaySeconds = *delay;
        } else if (a == "--help" || a == "-h") {
            // Does not end the loop, so the arguments after it are still checked.
            o.help = true;
        } else {
            error = "unknown option: " + std::string(a);
            return std::nullopt;
        }
    }
    // Checked here and not in the loop so that --script may come before --headless. The opposite
    // case, --headless without a script, is left to main.
    if (o.script && !o.headless) {
        error = "--script needs --headless";
        return std::nullopt;
    }
    return o;
}

}  // namespace app
