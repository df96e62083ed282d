/*
 * Turns a text script into commands and plays them against a running game session, one simulated
 * frame at a time. ParseScenario checks the whole text first; Run then hands the commands in order
 * to Execute, which turns target names into screen points, queues pointer events and steps frames.
 * StepFrame moves the wall clock and the session together, while the wallclock command moves the
 * clock alone and the session hears of it at the next frame. Execute reports a bare reason, and
 * Run puts the script's line number in front.
 */
#include "app/scenario_runner.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <utility>

#include "app/frame_writer.h"
#include "app/game_session.h"
#include "app/lab_scenario.h"
#include "app/options.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_dump.h"
#include "engine/ui/ui_tree.h"
#include "game/world/developed_stage.h"
#include "game/world/game_camera.h"
#include "game/world/house.h"
#include "game/world/house_nest.h"
#include "game/world/savable_object.h"

namespace app {
namespace {
// The clock's tick carry, the session's time step and the frame counts of advance and hold all use
// this one rate, so they stay in agreement.
constexpr int kFramesPerSecond = 60;
// Twelve moves take a fifth of a second; with the press and the release a drag lasts 14 frames.
constexpr int kDragFrames = 12;

// The most game time one command may run: beyond it a script has a typo, and a script that asks
// for it would take hours of real time.
constexpr double kMaxAdvanceSeconds = 7 * 24 * 3600.0;
// The furthest the wall clock may jump at once: a century away, far past any absence worth testing.
constexpr double kMaxWallClockSeconds = 100 * 365.25 * 24 * 3600.0;

// The line's words: blanks separate them, double quotes keep blanks inside one ("House/Room daycare"),
// and '#' outside quotes starts a comment.
std::optional<std::vector<std::string>> Words(const std::string& line, std::string& error) {
    // A word is finished by a blank, a comment or the end of the line. inWord is kept apart from
    // word, because an empty quoted word is still a word.
    std::vector<std::string> out;
    std::string word;
    bool inWord = false, quoted = false;
    // The cast below is needed because isspace is undefined for negative char values, which bytes
    // above 127 may have.
    for (char ch : line) {
        if (quoted) {
            if (ch == '"')
                quoted = false;
            else
                word += ch;
        } else if (ch == '"') {
            // Marking the word as begun makes "" count as an empty argument. A quote may also open
            // inside a word: ab"c d"e gives the single word abc de.
            quoted = inWord = true;
        } else if (ch == '#') {
            // A comment may start right after a word: tap a#b still gives tap and a, as the
            // pending word is added after the loop.
            break;
        } else if (std::isspace(static_cast<unsigned char>(ch))) {
            // The exchange hands over the word and leaves an empty one for the next. In a run of
            // blanks inWord is already false, so no empty words appear; a carriage return at the
            // line's end counts as a blank too.
            if (inWord) out.push_back(std::exchange(word, {}));
            inWord = false;
        } else {
            word += ch;
            inWord = true;
        }
    }
    // A quoted word cannot run over to the next line, as the caller passes one line at a time.
    if (quoted) {
        error = "a quote is not closed";
        return std::nullopt;
    }
    // The last word usually has no blank after it to finish it.
    if (inWord) out.push_back(word);
    return out;
}

std::optional<double> Seconds(const std::string& s) {
    double v = 0;
    // from_chars stops at the first character it cannot use, so the end pointer has to be
    // compared: 5s is refused though it starts with a number. It also reads inf and nan, which the
    // finite check turns away.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v) || v < 0) return std::nullopt;
    return v;
}

// Two numbers "X,Y", whether or not they are finite.
std::optional<core::Vec2> WorldPoint(const std::string& s) {
    // The first comma splits the text, and both halves must be used up: 1.5,-2 is a point, while
    // 1,2,3 is not, because the second number ends before the second comma. Nothing returned means
    // that the text is to be taken as a name.
    auto comma = s.find(',');
    if (comma == std::string::npos) return std::nullopt;
    float x = 0, y = 0;
    auto a = std::from_chars(s.data(), s.data() + comma, x);
    auto b = std::from_chars(s.data() + comma + 1, s.data() + s.size(), y);
    if (a.ec != std::errc() || a.ptr != s.data() + comma || b.ec != std::errc() || b.ptr != s.data() + s.size())
        return std::nullopt;
    return core::Vec2{x, y};
}

// A target that reads as a point must be one a finger could touch.
bool IsBadPoint(const std::string& target) {
    // A name gives no point and so passes here; whether it exists is found out when the command
    // runs. A text such as nan,0 is caught.
    auto p = WorldPoint(target);
    return p && !(std::isfinite(p->x) && std::isfinite(p->y));
}

// The point a player would touch on an object: the centre of its hit box, else its position.
core::Vec3 TouchPoint(const engine::SceneObject& o) {
    // A collider on the object itself goes before those of its children.
    if (auto* c = o.GetComponent<engine::Collider2D>()) {
        core::Vec2 p = c->WorldCenter();
        return {p.x, p.y, 0};
    }
    // The loop returns on its first pass: it takes the first collider found, or falls through when
    // there is none.
    for (auto* c : o.GetComponentsInChildren<engine::Collider2D>()) {
        core::Vec2 p = c->WorldCenter();
        return {p.x, p.y, 0};
    }
    return o.WorldPosition();
}
}  // namespace

std::optional<std::vector<ScenarioCommand>> ParseScenario(std::istream& in, std::string& error) {
    std::vector<ScenarioCommand> commands;
    std::string text;
    // Blank and comment lines are counted too, so the number matches the one a text editor shows.
    for (int line = 1; std::getline(in, text); ++line) {
        // Returns the empty optional itself, so that a branch can report and leave in one
        // statement; parsing ends at the first bad line.
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(line) + ": " + why;
            return std::nullopt;
        };
        std::string why;
        auto words = Words(text, why);
        if (!words) return fail(why);
        const std::vector<std::string>& w = *words;
        if (w.empty()) continue;
        auto badPoint = [&](std::size_t i) { return IsBadPoint(w[i]); };
        // Counts the arguments without the command word: drag a b has three words and meets
        // expect(2). It must be checked before w[1] or w[2] is read.
        auto expect = [&](std::size_t n) { return w.size() == n + 1; };
        ScenarioCommand c{};
        c.line = line;
        const std::string& cmd = w[0];
        if (cmd == "advance" || cmd == "wallclock") {
            if (!expect(1)) return fail(cmd + " takes one number of seconds");
            auto s = Seconds(w[1]);
            if (!s) return fail("not a number of seconds: " + w[1]);
            const bool advance = cmd == "advance";
            // The limit itself is allowed: advance 604800 passes and 604801 does not.
            const double most = advance ? kMaxAdvanceSeconds : kMaxWallClockSeconds;
            if (*s > most)
                return fail("too many seconds: " + w[1] + " (" + cmd + " takes at most " +
                            std::to_string(static_cast<std::int64_t>(most)) +
                            (advance ? ", a week of game time)" : ", a hundred years)"));
            c.kind = advance ? ScenarioCommand::Kind::Advance : ScenarioCommand::Kind::WallClock;
            c.seconds = *s;
        } else if (cmd == "spawn") {
            if (!expect(1)) return fail("spawn takes a formula id");
            // The id is not checked here, since the catalogue belongs to the session; an unknown
            // one fails when the command runs.
            c.kind = ScenarioCommand::Kind::Spawn;
            c.target = w[1];
        } else if (cmd == "tap") {
            if (!expect(1)) return fail("tap takes one target");
            if (badPoint(1)) return fail("not a point on the screen: " + w[1]);
            c.kind = ScenarioCommand::Kind::Tap;
            c.target = w[1];
        } else if (cmd == "drag") {
            if (!expect(2)) return fail("drag takes a target and where to release it");
            for (std::size_t i : {1u, 2u})
                if (badPoint(i)) return fail("not a point on the screen: " + w[i]);
            c.kind = ScenarioCommand::Kind::Drag;
            c.target = w[1];
            c.to = w[2];
        } else if (cmd == "hold") {
            if (!expect(2)) return fail("hold takes a target and a number of seconds");
            if (badPoint(1)) return fail("not a point on the screen: " + w[1]);
            auto s = Seconds(w[2]);
            if (!s) return fail("not a number of seconds: " + w[2]);
            if (*s > kMaxAdvanceSeconds) return fail("too many seconds: " + w[2] + " (hold takes at most a week)");
            c.kind = ScenarioCommand::Kind::Hold;
            c.target = w[1];
            c.seconds = *s;
        } else if (cmd == "feed") {
            if (!expect(1)) return fail("feed takes an animal number");
            const std::string& n = w[1];
            // Writes straight into the command. Signs of a bad number are a leftover such as the x
            // in 2x, or a value below zero; the upper bound depends on how many animals live in
            // the house at that moment, so Execute checks it.
            auto [ptr, ec] = std::from_chars(n.data(), n.data() + n.size(), c.animal);
            if (ec != std::errc() || ptr != n.data() + n.size() || c.animal < 0)
                return fail("not an animal number: " + n);
            c.kind = ScenarioCommand::Kind::Feed;
        } else if (cmd == "focus-lost" || cmd == "focus-gained" || cmd == "restart" || cmd == "dump") {
            if (!expect(0)) return fail(cmd + " takes no argument");
            c.kind = cmd == "focus-lost"     ? ScenarioCommand::Kind::FocusLost
                     : cmd == "focus-gained" ? ScenarioCommand::Kind::FocusGained
                     : cmd == "restart"      ? ScenarioCommand::Kind::Restart
                                             : ScenarioCommand::Kind::Dump;
        } else if (cmd == "room") {
            if (!expect(1)) return fail("room takes a room's name");
            c.kind = ScenarioCommand::Kind::Room;
            c.target = w[1];
        } else if (cmd == "ui") {
            if (!expect(0)) return fail("ui takes no argument");
            c.kind = ScenarioCommand::Kind::DumpUI;
        } else if (cmd == "ads") {
            // A bare ads becomes an empty word and ends in the last branch's message, instead of
            // reading past the end of the words.
            const std::string what = w.size() > 1 ? w[1] : "";
            if (what == "fill") {
                // The word count is tested first, so w[2] is read only when it exists.
                auto fill = w.size() == 3 ? ParseAdsFill(w[2]) : std::nullopt;
                if (!fill) return fail("ads fill takes always, never or sometimes");
                c.kind = ScenarioCommand::Kind::AdsFill;
                c.fill = *fill;
            } else if (what == "reward") {
                auto reward = w.size() >= 3 ? ParseAdsReward(w[2]) : std::nullopt;
                // An empty optional never equals Late, so an unknown word is not late and is
                // refused by the next line. Late needs four words, as in ads reward late 500; the
                // other timings need three.
                const bool late = reward == platform::ads::RewardTiming::Late;
                if (!reward || w.size() != (late ? 4u : 3u)) return fail("ads reward takes on-close, late MS or never");
                if (late) {
                    auto delay = ParseRewardDelayMilliseconds(w[3]);
                    if (!delay) return fail("not a number of milliseconds (0 to 3600000): " + w[3]);
                    // For the other timings this field keeps its 0, and Execute passes it on with
                    // the reward in both cases.
                    c.seconds = *delay;
                }
                c.kind = ScenarioCommand::Kind::AdsReward;
                c.reward = *reward;
            } else if (what == "close") {
                if (w.size() != 2) return fail("ads close takes no argument");
                c.kind = ScenarioCommand::Kind::AdsClose;
            } else {
                return fail("ads takes fill, reward or close");
            }
        } else if (cmd == "screenshot") {
            if (!expect(1)) return fail("screenshot takes a file name");
            c.kind = ScenarioCommand::Kind::Screenshot;
            c.target = w[1];
        } else {
            return fail("unknown command: " + cmd);
        }
        // Reached only by a line whose branch has set the kind; the others have returned or, when
        // blank, gone on to the next line.
        commands.push_back(c);
    }
    // A script with nothing but blanks and comments gives an empty list, which is a success and
    // differs from the empty optional of a failure.
    return commands;
}

// The session and the stream are held by reference and must outlive the runner.
ScenarioRunner::ScenarioRunner(GameSession& session, core::Ticks utcStart, std::ostream& out)
    : _session(session), _out(out), _utcNow(utcStart) {}

void ScenarioRunner::StepFrame() {
    // 1/60 s is not a whole number of ticks: carry the remainder so 60 frames are exactly 1 s.
    _subTicks += core::kTicksPerSecond;
    // For illustration, with 100 ticks to a second three frames would add 1, 2 and 2 ticks,
    // carrying 40, 20 and 0.
    _utcNow = core::AddTicks(_utcNow, _subTicks / kFramesPerSecond);
    _subTicks %= kFramesPerSecond;
    // The clock has moved already, so the session gets the time at the end of this frame.
    _session.Frame(1.0 / kFramesPerSecond, _utcNow);
}

bool ScenarioRunner::Run(const std::vector<ScenarioCommand>& commands, std::string& error) {
    for (const auto& c : commands) {
        std::string why;
        // Commands before the failing one stay played; nothing is rolled back.
        if (!Execute(c, why)) {
            error = "line " + std::to_string(c.line) + ": " + why;
            return false;
        }
    }
    return true;
}

// Tries the readings in a fixed order and takes the first that fits: a point, a lab target, an
// animal number, a house id, a button, a scene path. A house id therefore hides a button of the
// same name. The answer holds for the camera and layout of this moment, so a target that moves has
// to be looked up again.
std::optional<core::Vec2> ScenarioRunner::TargetScreenPoint(const std::string& target, std::string& error) {
    engine::Scene* scene = _session.Engine().CurrentScene();
    const engine::Camera* cam = scene ? scene->MainCamera() : nullptr;
    game::House* house = _session.House();
    if (!cam || !house) {
        error = "the game is not running";
        return std::nullopt;
    }
    // A typed point is in world units, so the same text lands elsewhere on the screen once the
    // camera has moved.
    if (auto p = WorldPoint(target)) return cam->WorldToScreen({p->x, p->y, 0});
    if (IsLabTarget(target)) return LabTargetScreenPoint(*scene, target, error);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    if (target.rfind("animal:", 0) == 0) {
        int index = -1;
        // Drops the seven characters of the prefix: animal:2 leaves 2. With nothing after the
        // colon from_chars reports an error, and the target is refused.
        const std::string n = target.substr(7);
        auto [ptr, ec] = std::from_chars(n.data(), n.data() + n.size(), index);
        auto animals = house->LiveAnimals();
        if (ec != std::errc() || ptr != n.data() + n.size() || index < 0 || index >= static_cast<int>(animals.size())) {
            error = "no such animal: " + target + " (the house has " + std::to_string(animals.size()) + ")";
            return std::nullopt;
        }
        game::GrowingAnimal* a = animals[static_cast<std::size_t>(index)];
        // An animal with a developed stage is touched on that stage's object, otherwise on its
        // own.
        game::DevelopedStage* d = a->DevelopedStage();
        return cam->WorldToScreen(TouchPoint(d ? d->Object() : a->Object()));
    }
    // A house object by its unique id: nests and items.
    for (const auto& room : house->roomDatas)
        for (const auto& n : room.nests)
            if (n && n->UniqueId == target) return cam->WorldToScreen(TouchPoint(n->Object()));
    for (const auto& ref : house->savableObjects)
        if (ref && ref->UniqueId == target) return cam->WorldToScreen(TouchPoint(ref->Object()));
    // A button of the screen interface by its name (a path works below), or any object of the scene by
    // its path: the middle of a screen-interface object as laid out, or the touch point of a world object.
    if (engine::UIButton* button = engine::FindButton(*scene, target); button && button->Object().ActiveInHierarchy())
        if (auto placement = engine::PlacementOf(button->Object())) return placement->ScreenRect().Center();
    // An object that is not active in the hierarchy counts as not found.
    if (engine::SceneObject* o = scene->Find(target); o && o->ActiveInHierarchy()) {
        if (auto placement = engine::PlacementOf(*o)) {
            // The layout is already in screen units, so the camera is not asked here.
            const engine::Rect r = placement->ScreenRect();
            return core::Vec2{r.x + r.width / 2, r.y + r.height / 2};
        }
        return cam->WorldToScreen(TouchPoint(*o));
    }
    error = "no such target: " + target;
    return std::nullopt;
}

// Queues the event before stepping, so that it is waiting when the frame runs. Each of the three
// pointer helpers costs one frame, which puts the down and the up of a tap in separate frames.
void ScenarioRunner::Press(core::Vec2 s) {
    _session.Engine().Input().Queue({engine::PointerEvent::Type::Down, 0, s});
    StepFrame();
}

void ScenarioRunner::Move(core::Vec2 s) {
    _session.Engine().Input().Queue({engine::PointerEvent::Type::Move, 0, s});
    StepFrame();
}

void ScenarioRunner::Release(core::Vec2 s) {
    _session.Engine().Input().Queue({engine::PointerEvent::Type::Up, 0, s});
    StepFrame();
}

bool ScenarioRunner::Execute(const ScenarioCommand& c, std::string& error) {
    using K = ScenarioCommand::Kind;
    switch (c.kind) {
        case K::Advance: {
            // Rounds to the nearest whole frame: 0.5 s is 30 frames, 0.01 s is one, and 0.005 s is
            // none.
            auto frames = static_cast<std::int64_t>(std::llround(c.seconds * kFramesPerSecond));
            for (std::int64_t i = 0; i < frames; ++i) StepFrame();
            return true;
        }
        case K::WallClock:
            // No frame runs here. The next one brings the session the later time together with its
            // usual step of 1/60 s, like an absence in which the game did not play.
            _utcNow = core::AddTicks(_utcNow, core::SecondsToTicks(c.seconds));
            return true;
        case K::Spawn: {
            game::House* house = _session.House();
            if (!house) {
                error = "the game is not running";
                return false;
            }
            // Ask the catalogue without its warning: a script's typo is the script's error.
            const game::GrowFormula* formula = nullptr;
            for (const auto& f : _session.Content().catalogue.formulas)
                if (f.UniqueId == c.target) {
                    // Points at the catalogue's own entry, not at a copy; the loop has to go by
                    // reference for this.
                    formula = &f;
                    break;
                }
            if (!formula) {
                error = "no formula with id " + c.target;
                return false;
            }
            house->AddAnimal(formula, true);
            return true;
        }
        case K::Tap: {
            // The point is found once, so the release lands where the press did even if the target
            // moves in between.
            auto p = TargetScreenPoint(c.target, error);
            if (!p) return false;
            Press(*p);
            Release(*p);
            return true;
        }
        case K::Drag: {
            auto from = TargetScreenPoint(c.target, error);
            if (!from) return false;
            // Both ends are looked up before the press, so an unknown release target fails without
            // leaving the pointer down.
            auto to = TargetScreenPoint(c.to, error);
            if (!to) return false;
            Press(*from);
            // Starts at 1 because the press already stood at the start. From x 0 to x 120 the
            // moves land on 10, 20 and so on up to 120, so the last one reaches the release point
            // before the pointer lifts.
            for (int i = 1; i <= kDragFrames; ++i) {
                float t = static_cast<float>(i) / kDragFrames;
                // A cell of the growing screen may roll away meanwhile: the finger follows it.
                if (IsLabTarget(c.to))
                    if (auto moved = TargetScreenPoint(c.to, error)) to = moved;
                // The start stays fixed while the end may have changed. If a new lookup fails, the
                // last known end is kept, and the reason it left in error goes unreported because
                // the command still succeeds.
                Move(*from + (*to - *from) * t);
            }
            Release(*to);
            return true;
        }
        case K::Hold: {
            auto p = TargetScreenPoint(c.target, error);
            if (!p) return false;
            Press(*p);
            // The press's own frame counts: S seconds from press to release.
            auto frames = static_cast<std::int64_t>(std::llround(c.seconds * kFramesPerSecond)) - 1;
            for (std::int64_t i = 0; i < frames; ++i) StepFrame();
            Release(*p);
            return true;
        }
        case K::Feed: {
            game::House* house = _session.House();
            if (!house) {
                error = "the game is not running";
                return false;
            }
            auto animals = house->LiveAnimals();
            // The parser has refused negative numbers, so the upper bound is enough here.
            if (c.animal >= static_cast<int>(animals.size())) {
                error = "no such animal: " + std::to_string(c.animal) + " (the house has " +
                        std::to_string(animals.size()) + ")";
                return false;
            }
            // As a food dropped on it: an animal that does not eat leaves the food where it was.
            if (game::DevelopedStage* d = animals[static_cast<std::size_t>(c.animal)]->DevelopedStage())
                d->FeedAnimal();
            // An animal without a developed stage is passed over, and the command still counts as
            // done.
            return true;
        }
        case K::FocusLost:
            _session.SetFocus(false);
            return true;
        case K::FocusGained:
            _session.SetFocus(true);
            return true;
        case K::Restart:
            // The runner's clock is left as it is, so time goes on across the restart.
            _session.Restart();
            return true;
        case K::Dump:
            _out << _session.DumpJson() << '\n';
            // Flushed at once, so a reader has the dump even while later commands are still
            // running.
            _out.flush();
            return true;
        case K::Room: {
            game::House* house = _session.House();
            engine::Scene* scene = _session.Engine().CurrentScene();
            // The scene is tested before its services are asked, and a camera that is not there
            // ends in the same message as a house that is not.
            game::GameCamera* camera = scene ? scene->Services().Get<game::GameCamera>().Get() : nullptr;
            if (!house || !camera) {
                error = "the game is not running";
                return false;
            }
            const auto& rooms = _session.Content().rooms;
            auto room = std::find_if(rooms.begin(), rooms.end(), [&](const auto& r) { return r.name == c.target; });
            if (room == rooms.end()) {
                error = "no such room: " + c.target;
                return false;
            }
            // As the room chooser does: the food list goes at once, the view fades over.
            house->CloseFoodPanel();
            camera->SetRoom(room->data.roomRarity, true);
            return true;
        }
        case K::DumpUI: {
            engine::Scene* scene = _session.Engine().CurrentScene();
            if (!scene) {
                error = "the game is not running";
                return false;
            }
            // Written without indentation, so the whole tree takes one line of the output.
            _out << platform::json::Json{{"ui", engine::DumpUI(*scene)}}.dump() << '\n';
            _out.flush();
            return true;
        }
        case K::AdsFill:
            _session.SetAdsFill(c.fill);
            return true;
        case K::AdsReward:
            _session.SetAdsReward(c.reward, c.seconds);
            return true;
        case K::AdsClose:
            // Tested apart from the close below, so that a script's writer can tell a missing ad
            // from one that cannot be closed yet.
            if (!_session.Ads().Screen().Showing()) {
                error = "no full-screen ad is showing";
                return false;
            }
            if (!_session.CloseAd()) {
                error = "the ad's close button is not shown yet (it appears 5 s into the ad)";
                return false;
            }
            // The press reaches the networks at the next frame, as the player's would.
            StepFrame();
            return true;
        case K::Screenshot: {
            // Stays null until SetFrameWriter is called.
            if (!_frames) {
                error = "screenshots are not available in this build";
                return false;
            }
            std::filesystem::path path = c.target;
            // With the folder shots, a.png becomes shots/a.png; an absolute path is kept, and
            // without a folder a relative one is left to the process's working directory.
            if (path.is_relative() && !_screenshotDir.empty()) path = _screenshotDir / path;
            auto written = _frames->Write(_session.Engine(), path);
            if (!written) {
                error = written.error().Text();
                return false;
            }
            return true;
        }
    }
    // All kinds return inside the switch, so this is reached only by a value outside the enum.
    return false;
}

}  // namespace app
