#pragma once
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "core/math.h"
#include "core/ticks.h"
#include "platform/ads/simulated_network.h"

namespace app {

class GameSession;
class IFrameWriter;

// One line of a scenario script.
struct ScenarioCommand {
    enum class Kind {
        Advance,
        WallClock,
        Spawn,
        Tap,
        Drag,
        Feed,
        Room,
        FocusLost,
        FocusGained,
        Restart,
        Dump,
        DumpUI,
        Screenshot,
        AdsFill,
        AdsReward,
        AdsClose,
        Hold
    };
    Kind kind;
    int line = 0;
    double seconds = 0;  // Advance, WallClock; Hold: how long the press lasts
    std::string target;  // Spawn: formula id; Tap/Drag: the pressed target; Room: its name; Screenshot: the file
    std::string to;      // Drag: where it is released
    int animal = 0;      // Feed: the animal's number in the house, from 0
    // AdsFill, AdsReward: the simulated networks' settings; `seconds` is a late reward's delay.
    platform::ads::FillMode fill = platform::ads::FillMode::Always;
    platform::ads::RewardTiming reward = platform::ads::RewardTiming::OnClose;
};

// Parses a whole script before anything runs, so a typo never leaves half a scenario played.
// On a bad line returns nothing and sets `error` to "line N: reason".
std::optional<std::vector<ScenarioCommand>> ParseScenario(std::istream& in, std::string& error);

// Plays a script against a running game at 60 frames per second of virtual time; the wall clock
// moves with it. Dumps go to `out`.
class ScenarioRunner {
public:
    ScenarioRunner(GameSession& session, core::Ticks utcStart, std::ostream& out);
    // Where screenshots go; relative paths are taken from `dir`. Without a writer a screenshot
    // stops the run.
    void SetFrameWriter(IFrameWriter* writer, std::filesystem::path dir = {}) {
        _frames = writer;
        _screenshotDir = std::move(dir);
    }

    // Runs the commands in order; false with "line N: reason" in `error` on the first that fails.
    bool Run(const std::vector<ScenarioCommand>& commands, std::string& error);
    // One frame of 1/60 s.
    void StepFrame();
    core::Ticks UtcNow() const { return _utcNow; }

private:
    bool Execute(const ScenarioCommand& c, std::string& error);
    std::optional<core::Vec2> TargetScreenPoint(const std::string& target, std::string& error);
    void Press(core::Vec2 screen);
    void Move(core::Vec2 screen);
    void Release(core::Vec2 screen);

    GameSession& _session;
    std::ostream& _out;
    core::Ticks _utcNow;
    std::int64_t _subTicks = 0;  // the wall clock's remainder, in 1/60 of a tick
    IFrameWriter* _frames = nullptr;
    std::filesystem::path _screenshotDir;
};

}  // namespace app
