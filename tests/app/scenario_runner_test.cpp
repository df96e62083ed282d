/*
 * Plays scripts against the game and checks what comes out. The end-to-end tests run the built
 * binary through a shell, read one JSON value per output line and compare successive dumps; a
 * relaunch is either a second process on the same data folder or a step inside one script. The
 * in-process fixture drives a session and its runner directly and can read the analytics between
 * scripts. The parser tests feed it text and check the commands or the message. Many expected
 * numbers follow from the scripts in tests/scenarios and from the authored content, so a change
 * there has to be matched here.
 */
#include "app/scenario_runner.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "game/world/house.h"
#include "platform/memory_stored_settings.h"
#include "platform/sqlite_stored_settings.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The exit code starts at -1 and stays there when the command cannot be started or does not exit
// normally, so it cannot be mistaken for the 0, 1 or 2 that the tests expect.
struct RunResult {
    int exitCode = -1;
    std::vector<Json> dumps;
    std::string err;
};

// Runs the real binary on a script, in a fresh data folder; dumps are parsed line by line.
RunResult RunNestling(const std::string& scriptPath, const fs::path& workDir, const std::string& extra = "",
                      bool startInHouse = true) {
    // The shell opens stderr.txt for the redirection before it starts the binary, so the folder
    // has to exist by then. On a relaunch it is already there, which create_directories accepts.
    fs::create_directories(workDir);
    // Paths stand in single quotes so that blanks survive the shell, and must hold no apostrophe
    // themselves. `extra` goes in unquoted after the other options, so it can carry several
    // arguments or a redirection such as `<&-`.
    std::string cmd = "'" + std::string(NESTLING_BUILD_DIR) + "/bin/nestling' --headless " +
                      (startInHouse ? "--start-in-house " : "") + "--seed 7 --data-dir '" +
                      (workDir / "data").string() + "' --screenshot-dir '" + workDir.string() + "' --script '" +
                      scriptPath + "' " + extra + " 2>'" + (workDir / "stderr.txt").string() + "'";
    RunResult run;
    // The pipe carries standard output alone. Errors go to a file, so they never mix with the JSON
    // lines.
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return run;
    std::string out;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    // The output is read to its end before this call: a child that fills the pipe waits for a
    // reader, while pclose waits for the child, and neither would go on.
    int status = pclose(p);
    // WEXITSTATUS has a meaning only after a normal exit, so that is asked first.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Json::parse throws on a line that is not JSON, so stray text on standard output fails the
    // test instead of being passed over.
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) run.dumps.push_back(Json::parse(line));
    std::ifstream e(workDir / "stderr.txt");
    run.err.assign(std::istreambuf_iterator<char>(e), {});
    return run;
}

std::string Scenario(const char* name) { return std::string(NESTLING_SOURCE_DIR) + "/tests/scenarios/" + name; }

// The process id keeps test processes that run at the same time apart. The folder is wiped here
// and not after the test, so call this once per scenario: a second call with the same name would
// delete the data a relaunch should find. The folder itself is not created again.
fs::path WorkDir(const char* name) {
    fs::path d = fs::temp_directory_path() / ("nestling-app-tests-" + std::to_string(getpid())) / name;
    fs::remove_all(d);
    return d;
}

TEST(ScenarioEndToEnd, ANewGameIsTheDaycareWithTwentyEnergyAndOnlyTheFirstFormula) {
    RunResult run = RunNestling(Scenario("new_game.txt"), WorkDir("new_game"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 1u);
    const Json& d = run.dumps[0];
    EXPECT_EQ(d["energy"], 20);
    EXPECT_EQ(d["coins"], 0);
    EXPECT_EQ(d["room"], 0);
    EXPECT_EQ(d["unlockedFormulas"], Json::array({"formula.bunny"}));
    EXPECT_EQ(d["animals"], Json::array());
    // Reading an absent key of a const Json object through [] is undefined, so presence is asked
    // with contains.
    for (const char* key : {"items", "openScreens", "log", "analytics"}) EXPECT_TRUE(d.contains(key)) << key;
}

// How many nests the authored daycare has.
std::size_t DaycareNests() {
    // The count comes from the authored content, so adding a nest moves the expected values with
    // it. Without a room of rarity 0 the result is 0, which the caller's lower bound turns into a
    // failure.
    std::ifstream in(std::string(NESTLING_SOURCE_DIR) + "/content/rooms.json");
    Json rooms = Json::parse(in);
    for (const auto& r : rooms["rooms"])
        if (r["roomRarity"] == 0) return r["nests"].size();
    return 0;
}

TEST(ScenarioEndToEnd, EggsBeyondTheNestsStandOnTheFloorAndARelaunchKeepsTheHouse) {
    const std::size_t nests = DaycareNests();
    ASSERT_GE(nests, 3u);
    ASSERT_LT(nests, 6u) << "the script spawns six eggs into the daycare";
    RunResult run = RunNestling(Scenario("nests_and_relaunch.txt"), WorkDir("nests"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 2u);
    const Json& before = run.dumps[0];
    ASSERT_EQ(before["animals"].size(), 6u);
    // With 4 nests, for example, eggs 0 to 3 get nest.daycare.1 to nest.daycare.4, while eggs 4
    // and 5 get none. Nest names count from 1 and the animals from 0.
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(before["animals"][i]["nest"], i < nests ? "nest.daycare." + std::to_string(i + 1) : "") << i;
    // A first launch finds no format version stored, as a brand-new install does.
    Json warnings = Json::array({Json::array({"warning", "New save file version detected. Deleting gamedata!"})});
    // One warning for each egg left over, after the one about the save: with 4 nests that makes
    // three entries. The whole log is compared, so an additional warning fails the test too.
    for (std::size_t i = nests; i < 6; ++i) warnings.push_back(Json::array({"warning", "No free nests"}));
    EXPECT_EQ(before["log"], warnings);
    EXPECT_EQ(before["openScreens"], Json::array({"PanelHouse", "PanelReview", "PetBookTutorialArrow"}));

    const Json& after = run.dumps[1];
    ASSERT_EQ(after["animals"].size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(after["animals"][i]["formula"], before["animals"][i]["formula"]);
        EXPECT_EQ(after["animals"][i]["nest"], before["animals"][i]["nest"]);
        EXPECT_EQ(after["animals"][i]["pos"], before["animals"][i]["pos"]);
    }
    EXPECT_EQ(after["log"], Json::array()) << "the log part holds only what came after the previous dump";
}

// What a relaunch must bring back of each animal and item.
void ExpectSameHouse(const Json& before, const Json& after) {
    for (const char* key : {"coins", "energy", "room", "unlockedFormulas", "items"})
        EXPECT_EQ(after[key], before[key]) << key;
    // The counts are asserted first because the loop indexes `after` by the size of `before`. The
    // live `pos` is not among the compared keys; `savedPos` is. A failed assertion leaves only
    // this helper, and the calling test goes on.
    ASSERT_EQ(after["animals"].size(), before["animals"].size());
    for (std::size_t i = 0; i < before["animals"].size(); ++i)
        for (const char* key : {"formula", "stage", "need", "nest", "item", "eggClicks", "eggFeeds", "eggTime",
                                "savedPos", "movementPattern", "needsFullfillTimer"})
            EXPECT_EQ(after["animals"][i][key], before["animals"][i][key]) << i << " " << key;
}

TEST(ScenarioEndToEnd, ARelaunchOfTheBinaryOnTheSameDataFolderFindsTheGameInBothModes) {
    for (const char* mode : {"", "--save-file"}) {
        SCOPED_TRACE(mode);
        // `*mode` is the option's first character, so it is non-zero for `--save-file`; it picks
        // the folder here and tells below whether gamedata.json must exist. With a folder for each
        // mode, neither can find the other's game.
        fs::path dir = WorkDir(*mode ? "relaunch_file" : "relaunch_settings");
        RunResult played = RunNestling(Scenario("save_and_quit.txt"), dir, mode);
        ASSERT_EQ(played.exitCode, 0) << played.err;
        ASSERT_EQ(played.dumps.size(), 1u);
        const Json& before = played.dumps[0];
        ASSERT_EQ(before["animals"].size(), 2u);
        // A value of this size is far above 2^53, about 9 * 10^15, beyond which a double no longer
        // holds every integer. It is read as a 64-bit integer, and the comparison after the
        // relaunch can show a save that rounded it.
        EXPECT_GT(before["animals"][0]["eggTime"].get<std::int64_t>(), std::int64_t{600'000'000'000'000'000});
        EXPECT_EQ(fs::exists(dir / "data" / "gamedata.json"), *mode != 0);

        RunResult relaunched = RunNestling(Scenario("relaunch.txt"), dir, mode);
        ASSERT_EQ(relaunched.exitCode, 0) << relaunched.err;
        ASSERT_EQ(relaunched.dumps.size(), 1u);
        ExpectSameHouse(before, relaunched.dumps[0]);
        EXPECT_EQ(relaunched.dumps[0]["log"], Json::array()) << "no warning: the saved game was found";
    }
}

// Changes what the binary will find in the stored settings of `dir`.
void EditSettings(const fs::path& dir, const std::function<void(platform::IStoredSettings&)>& edit) {
    // Opens the settings database in the folder the binary was given, so call it between two runs,
    // when no game is using that file. It has to exist already, from a run that saved.
    auto settings = platform::SqliteStoredSettings::Open(dir / "data" / platform::SqliteStoredSettings::kFileName);
    ASSERT_TRUE(settings.has_value()) << settings.error().Text();
    // The first star opens the result and the second the pointer it holds. The flush that follows
    // is checked, so an edit that was not written fails here and not later as a puzzling relaunch.
    edit(**settings);
    ASSERT_TRUE((*settings)->Flush().has_value());
}

TEST(ScenarioEndToEnd, AnotherVersionOrACorruptDocumentStartsANewGameWithItsWarning) {
    struct Case {
        const char* name;
        std::function<void(platform::IStoredSettings&)> edit;
        const char* warning;
    };
    // Both version numbers have to be refused although a good game lies beside them. `garbage` is
    // a document cut off in the middle; `wrong_type` is valid JSON with text where a number
    // belongs, so a check of the syntax alone would let it through.
    const Case cases[] = {
        {"v20", [](auto& s) { s.SetInt("SAVE_FILE_VERSION", 20); },
         "New save file version detected. Deleting gamedata!"},
        {"v22", [](auto& s) { s.SetInt("SAVE_FILE_VERSION", 22); },
         "New save file version detected. Deleting gamedata!"},
        {"garbage", [](auto& s) { s.SetString("gamedata", "{\"savedAnimals\":[{\"stage\":"); },
         "Save file is corrupt. Starting a new game!"},
        {"wrong_type", [](auto& s) { s.SetString("gamedata", "{\"coins\":\"abc\"}"); },
         "Save file is corrupt. Starting a new game!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path dir = WorkDir((std::string("damaged_") + c.name).c_str());
        // Each case damages a folder in which a game with animals has just been saved, so an empty
        // house after the relaunch shows that this game was dropped.
        ASSERT_EQ(RunNestling(Scenario("save_and_quit.txt"), dir).exitCode, 0);
        EditSettings(dir, c.edit);

        RunResult relaunched = RunNestling(Scenario("relaunch.txt"), dir);
        ASSERT_EQ(relaunched.exitCode, 0) << relaunched.err;
        ASSERT_EQ(relaunched.dumps.size(), 1u);
        const Json& d = relaunched.dumps[0];
        EXPECT_EQ(d["animals"], Json::array()) << "a new game";
        EXPECT_EQ(d["energy"], 20);
        // Asserted before the first entry is read. Only that entry is compared, so later log lines
        // are allowed.
        ASSERT_FALSE(d["log"].empty());
        EXPECT_EQ(d["log"][0], Json::array({"warning", c.warning}));
        // The warning's first word tells the cases apart: the corrupt ones begin with "Save" and
        // must leave exactly one copy, the version ones begin with "New" and must leave none.
        int copies = 0;
        for (const auto& e : fs::directory_iterator(dir / "data"))
            copies += e.path().filename().string().starts_with("gamedata.corrupt-");
        EXPECT_EQ(copies, std::string(c.warning).starts_with("Save") ? 1 : 0) << "the damaged text is kept aside";

        // The new game saves and comes back like any other.
        ASSERT_EQ(RunNestling(Scenario("save_and_quit.txt"), dir).exitCode, 0);
        RunResult again = RunNestling(Scenario("relaunch.txt"), dir);
        ASSERT_EQ(again.dumps.size(), 1u);
        EXPECT_EQ(again.dumps[0]["animals"].size(), 2u);
    }
}

// Finds the first object named `name` in a `ui` line's tree.
const Json* FindUI(const Json& nodes, const std::string& name) {
    // Searches depth first, a node before its children, and takes an array of nodes: a line's `ui`
    // or a node's `children`. Names such as `Percent` occur under more than one food, so callers
    // find the food first and search below it. The result points into the dump and is valid only
    // as long as that dump is.
    for (const Json& n : nodes) {
        if (n.value("name", "") == name) return &n;
        if (n.contains("children"))
            if (const Json* found = FindUI(n["children"], name)) return found;
    }
    return nullptr;
}

TEST(ScenarioEndToEnd, TheEggsClockCountsDownAndAFoodDraggedFromThePanelFeedsIt) {
    RunResult run = RunNestling(Scenario("food_panel.txt"), WorkDir("food"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 3u);
    const Json* timer = FindUI(run.dumps[0]["ui"], "PanelHouseTimer");
    ASSERT_TRUE(timer);
    const Json* text = FindUI((*timer)["children"], "Text");
    ASSERT_TRUE(text);
    EXPECT_EQ((*text)["text"], "0:9");  // the bunny's 10 s, one second in
    EXPECT_EQ(run.dumps[1]["animals"][0]["eggFeeds"], 1);
    const Json* apple = FindUI(run.dumps[2]["ui"], "Apple");
    ASSERT_TRUE(apple);
    EXPECT_EQ((*FindUI((*apple)["children"], "Percent"))["text"], "0%") << "eaten: it regrows";
}

TEST(ScenarioEndToEnd, OnASimulatedDeviceTheGameServesItsOwnSharedStorage) {
    const fs::path work = WorkDir("device");
    fs::create_directories(work / "device");
    std::ofstream(work / "dump.txt") << "dump\n";
    RunResult run = RunNestling((work / "dump.txt").string(), work,
                                "--device '" + (work / "device").string() + "' --app com.example.nestling");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The test made only `device`; the storage folder below it, named after the app identifier, is
    // the work of the run.
    EXPECT_TRUE(fs::is_directory(work / "device/storage/com.example.nestling"));

    struct Bad {
        const char* arguments;
        const char* error;
    };
    // Refused options end with exit code 1 and no dump, whereas an error in a script ends with 2.
    // The identifier becomes a folder name under the device's storage, and `../escape` would name
    // a folder outside it.
    const Bad bad[] = {{"--app com.example.nestling", "--device and --app go together"},
                       {"--device /tmp --app ../escape", "--app: not an app identifier: ../escape"}};
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.arguments);
        RunResult refused = RunNestling((work / "dump.txt").string(), work, b.arguments);
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_NE(refused.err.find(b.error), std::string::npos) << refused.err;
        EXPECT_TRUE(refused.dumps.empty());
    }
}

TEST(ScenarioEndToEnd, AnEggFedTwiceFromThePanelHatchesByItsButtonAndTheHomeFadesIn) {
    RunResult run = RunNestling(Scenario("egg_fed_from_panel.txt"), WorkDir("panel"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 5u);
    const Json& hatched = run.dumps[0];
    EXPECT_EQ(hatched["animals"][0]["eggFeeds"], 2);
    EXPECT_EQ(hatched["animals"][0]["stage"], 3);
    EXPECT_EQ(hatched["coins"], 50);
    // An event is a pair of its name and an object of parameters. Json::array is spelled out for
    // the pair because the library turns a braced list of string and value pairs into an object,
    // which is just what the parameters rely on. The searches look through the whole list, so
    // other events may lie around these two.
    const Json& events = hatched["analytics"];
    EXPECT_NE(std::find(events.begin(), events.end(),
                        Json::array({"coins_earned", {{"source", "animal_levelup"}, {"amount", 50}}})),
              events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), Json::array({"animal_hatched", {{"name", "Bunny"}}})),
              events.end());
    // Both foods regrow over five minutes from their own meal.
    auto percent = [&](const Json& ui, const char* food) {
        return (*FindUI((*FindUI(ui, food))["children"], "Percent"))["text"].get<std::string>();
    };
    // Over five minutes, or 300 s, one percent takes 3 s. The apple is a point ahead because it
    // was eaten first; a clock shared by both foods would show the same number twice.
    EXPECT_EQ(percent(run.dumps[1]["ui"], "Apple"), "98%");
    EXPECT_EQ(percent(run.dumps[1]["ui"], "Cookie"), "97%");
    EXPECT_EQ(percent(run.dumps[2]["ui"], "Apple"), "");
    EXPECT_EQ(percent(run.dumps[2]["ui"], "Cookie"), "");
    EXPECT_EQ((*FindUI(run.dumps[3]["ui"], "ScreenFade"))["active"], true) << "black in the middle of the change";
    EXPECT_EQ(run.dumps[4]["room"], 1);
}

TEST(ScenarioEndToEnd, EveryCommandRunsAndAnEggStaysInItsNest) {
    fs::path dir = WorkDir("every");
    RunResult run = RunNestling(Scenario("every_command.txt"), dir);
    ASSERT_EQ(run.dumps.size(), 3u) << run.err;
    const Json& laid = run.dumps[0]["animals"][0];
    const Json& dragged = run.dumps[1]["animals"][0];
    EXPECT_EQ(laid["nest"], "nest.daycare.1");
    EXPECT_EQ(dragged["nest"], laid["nest"]) << "an egg cannot be dragged out of its nest";
    EXPECT_EQ(dragged["pos"], laid["pos"]) << "nor moved within the room";
    // This guards the two checks above. The drag ends at x = 5, and if the nest were close to
    // that, an unchanged position would prove little. A nest at x = -2 would pass with a distance
    // of 7.
    EXPECT_GT(std::abs(5 - laid["pos"][0].get<double>()), 4) << "the drag ends far from the nest";

    const Json& last = run.dumps[2];
    EXPECT_EQ(last["room"], 1) << "the rare egg took the camera to its room";
    EXPECT_EQ(last["animals"][1]["nest"], "nest.home.1");
    if (NESTLING_HAS_DESKTOP) {
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // The size only shows that a picture with some content was written; its pixels are not
        // compared.
        EXPECT_GT(fs::file_size(dir / "every_command.png"), 1000u);
    } else {
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, "line 17: screenshots are not available in this build\n");
        EXPECT_FALSE(fs::exists(dir / "every_command.png"));
    }
}

TEST(ScenarioEndToEnd, AnEggIsTappedOpenFedTwiceAndHatchedEarlyForFiftyCoins) {
    RunResult run = RunNestling(Scenario("egg_to_early_hatch.txt"), WorkDir("egg"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 4u);
    struct Expect {
        int stage, clicks, feeds, need, coins;
        const char* nest;
    };
    // Each row is one dump of the same egg. Four taps take it from stage 0 to 1 and give it a
    // need, two feeds take it to 2 and clear the need, and the hatch takes it to 3. Clicks and
    // feeds are totals, so they keep their values in the later rows.
    const Expect expected[] = {
        {0, 0, 0, 0, 0, "nest.daycare.1"},  // the tap before the timer and the feed did nothing
        {1, 4, 0, 1, 0, "nest.daycare.1"},  // hatched and hungry
        {2, 4, 2, 0, 0, "nest.daycare.1"},
        {3, 4, 2, 0, 50, ""},  // out of its nest, walking, paid once
    };
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Json& d = run.dumps[i];
        ASSERT_EQ(d["animals"].size(), 1u);
        const Json& a = d["animals"][0];
        EXPECT_EQ(a["stage"], expected[i].stage);
        EXPECT_EQ(a["eggClicks"], expected[i].clicks);
        EXPECT_EQ(a["eggFeeds"], expected[i].feeds);
        EXPECT_EQ(a["need"], expected[i].need);
        EXPECT_EQ(a["nest"], expected[i].nest);
        EXPECT_EQ(d["coins"], expected[i].coins);
    }
    // Each dump lists the events sent since the one before: the four taps that cracked the egg,
    // then the hatch that paid.
    EXPECT_EQ(run.dumps[1]["analytics"], Json(4, Json::array({"item_used", {{"name", "DevelopedStage"}}})));
    // The two feeds between these dumps send no event, and the four taps reported before are not
    // listed again.
    EXPECT_EQ(run.dumps[2]["analytics"], Json::array());
    const Json& hatched = run.dumps[3]["analytics"];
    EXPECT_NE(std::find(hatched.begin(), hatched.end(),
                        Json::array({"coins_earned", {{"source", "animal_levelup"}, {"amount", 50}}})),
              hatched.end())
        << hatched;
    EXPECT_NE(std::find(hatched.begin(), hatched.end(), Json::array({"animal_hatched", {{"name", "Bunny"}}})),
              hatched.end())
        << hatched;
}

TEST(ScenarioEndToEnd, ABabyDraggedOntoTheItemThatMeetsItsNeedIsPaidEnergyWhenItsStayEnds) {
    RunResult run = RunNestling(Scenario("need_met_on_item.txt"), WorkDir("need"), "--seed 5");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 6u);
    const Json &before = run.dumps[0], &seated = run.dumps[1], &after = run.dumps[2];
    // The script drags the animal to one particular item, whatever it needs, so the rest of the
    // test holds only for this need. If another seed or a change in the random draws gives a
    // different one, the run stops here.
    ASSERT_EQ(before["animals"][0]["need"], 2);  // bored
    EXPECT_EQ(seated["animals"][0]["item"], "item.daycare.rocking_horse");
    // Nothing is paid for sitting down. The one energy shows up in the next dump, together with
    // the empty item and the cleared need, once the stay is over.
    EXPECT_EQ(seated["energy"], before["energy"]);
    EXPECT_EQ(after["animals"][0]["item"], "");
    EXPECT_EQ(after["animals"][0]["need"], 0);
    EXPECT_EQ(after["energy"].get<int>(), before["energy"].get<int>() + 1);
    EXPECT_EQ(after["analytics"],
              Json::array({Json::array({"energy_earned", {{"source", "animal_taking_care"}, {"amount", 1}}})}));

    // What a relaunch finds is what was saved: every saved field of the house, its animals and its
    // items (an animal stands at its walk target, which is what the save keeps as its place).
    auto saved = [](Json dump) {
        // The lambda works on its own copy, so the dumps stay whole. It removes what is not saved
        // instead of listing what is: a field added to the dump later is compared as well, and has
        // to be erased here if it does not belong to the save.
        dump.erase("log");
        dump.erase("analytics");
        dump.erase("openScreens");
        dump.erase("ads");
        dump.erase("messages");
        dump.erase("buttons");  // what can be pressed is the screen's state, not the saved game
        for (Json& animal : dump["animals"]) animal.erase("pos");
        return dump;
    };
    const Json &savedGame = run.dumps[3], &relaunched = run.dumps[4], &relaunchedAgain = run.dumps[5];
    // Both relaunches are compared with the same saved game and not with one another, so a small
    // shift at each launch cannot go unnoticed.
    EXPECT_EQ(saved(relaunched), saved(savedGame));
    EXPECT_EQ(saved(relaunchedAgain), saved(savedGame))
        << "a save before the first frame after a relaunch must not move the animals to the origin";
}

// The object of that name in a `ui` line's tree (or under an object of it), or null.
const Json* FindInUI(const Json& tree, const std::string& name) {
    // A whole line keeps its objects under `ui` and an object keeps them under `children`, so one
    // function serves both and can call itself. It looks only below what it is given and never
    // returns that object itself. A dump with neither key gives null.
    const char* key = tree.contains("ui") ? "ui" : "children";
    if (!tree.contains(key)) return nullptr;
    for (const Json& o : tree[key]) {
        if (o["name"] == name) return &o;
        if (const Json* found = FindInUI(o, name)) return found;
    }
    return nullptr;
}

TEST(ScenarioEndToEnd, AFormulaDiscoveredForFiveEnergyIsMixedGrownAndCollectedIntoANest) {
    RunResult run = RunNestling(Scenario("lab_formula_to_egg.txt"), WorkDir("lab"), "", false);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Indexes into `d` follow the output lines of the script, in which whole dumps and `ui` lines
    // are mixed. A dump added to the script shifts every index after it.
    ASSERT_EQ(run.dumps.size(), 18u);
    const auto& d = run.dumps;
    const Json first = Json::array({"formula.bunny"});
    const Json withChick = Json::array({"formula.bunny", "formula.chick"});
    // No content error, nor any other warning, after the new save's own.
    for (std::size_t i = 0; i < d.size(); ++i) {
        if (!d[i].contains("log")) continue;  // a `ui` line
        EXPECT_EQ(d[i]["log"].size(), i == 0 ? 1u : 0u) << i << " " << d[i]["log"];
    }

    // A new game: only the first formula, which the first-time laboratory grows into the first egg.
    EXPECT_EQ(d[0]["openScreens"], Json::array({"PanelMainMenu"}));
    EXPECT_EQ(d[0]["unlockedFormulas"], first);
    // The balance can be followed through the run: 200 here with the first egg, 400 once Grow has
    // paid its 200 in dump 11, and 600 after the second egg is collected in dumps 16 and 17.
    EXPECT_EQ(d[1]["coins"], 200);
    ASSERT_EQ(d[1]["animals"].size(), 1u);
    EXPECT_EQ(d[1]["animals"][0]["formula"], "formula.bunny");
    EXPECT_EQ(d[1]["animals"][0]["nest"], "nest.daycare.1");
    // The expected object stands in parentheses because the preprocessor splits macro arguments at
    // commas inside braces, but not at those inside parentheses.
    EXPECT_EQ(d[2]["formulaBook"], (Json{{"tab", 0}, {"chosen", "formula.bunny"}}));

    // The first discovery is the guided board, and nothing is paid until its recipes merge.
    EXPECT_EQ(d[3]["board"], Json::parse(R"([{"kind": 5, "cell": 0}, {"kind": 7, "cell": 17}, {"kind": 7, "cell": 19},
        {"kind": 0, "cell": 30}, {"kind": 0, "cell": 32}, {"kind": 3, "cell": 43}, {"kind": 6, "cell": 54},
        {"kind": 0, "cell": 38}])"));
    // Showing the guided board costs nothing. The energy is still 20 here and falls by 5 only in
    // dump 9, when the formula is discovered.
    EXPECT_EQ(d[3]["energy"], 20);
    EXPECT_EQ(d[3]["unlockedFormulas"], first);
    // The hand shows over the candy of cell 38 and glides up towards cell 31.
    auto hand = [&](std::size_t i) { return FindInUI(d[i], "TutorialHand"); };
    // Cells are numbered along the rows, seven to a row, so cell 31 lies right above 38 and
    // between 30 and 32, while cell 18 lies between 17 and 19. A piece moved to either gap
    // completes a group of three.
    auto cellRect = [&](std::size_t i, int cell) { return (*FindInUI(d[i], "Cell " + std::to_string(cell)))["rect"]; };
    // The lookup gives null when a line has no such object, so all four lines used below are
    // asserted before one of them is dereferenced.
    for (std::size_t i : {4u, 5u, 7u, 10u}) ASSERT_TRUE(hand(i)) << i;
    EXPECT_TRUE((*hand(4))["active"]);
    EXPECT_TRUE((*hand(5))["active"]);
    EXPECT_LT((*hand(5))["rect"][1].get<double>(), (*hand(4))["rect"][1].get<double>()) << "it glides up";
    // Only x is compared with cell 38, because y changes while the hand glides. The tolerance asks
    // for about the right column, not for an exact point.
    EXPECT_NEAR((*hand(4))["rect"][0].get<double>(), cellRect(4, 38)[0].get<double>(), 60.0);
    // The candy made a recipe where it joined the other two; the hand now points from it to cell 18.
    EXPECT_EQ(d[6]["board"].size(), 6u);
    // The three pieces of kind 0 from cells 30, 32 and 38 became one of kind 7, so 8 - 3 + 1 = 6
    // are left, and the new one is last in the list.
    EXPECT_EQ(d[6]["board"].back(), (Json{{"kind", 7}, {"cell", 31}}));
    EXPECT_TRUE((*hand(7))["active"]);
    EXPECT_EQ(d[6]["unlockedFormulas"], first);
    // Dropped anywhere but there, it goes back.
    EXPECT_EQ(d[8]["board"], d[6]["board"]);
    EXPECT_EQ(d[8]["unlockedFormulas"], first);
    // The recipe met the other two: the chick is discovered for 5 energy, and the hand goes.
    EXPECT_EQ(d[9]["energy"], 15);
    EXPECT_EQ(d[9]["unlockedFormulas"], withChick);
    const Json& unlocked = d[9]["analytics"];
    EXPECT_NE(std::find(unlocked.begin(), unlocked.end(),
                        Json::array({"energy_spent", {{"sink", "normal_formula"}, {"amount", 5}}})),
              unlocked.end())
        << unlocked;
    // The hand's object stays in the tree when the guide is over, and `active` tells whether it
    // shows. That is why the lookup for this line has to succeed as well.
    EXPECT_FALSE((*hand(10))["active"]);

    // Grow now pays 200 coins and opens the laboratory on the new formula.
    EXPECT_EQ(d[11]["coins"], 400);
    EXPECT_EQ(d[11]["laboratory"]["formula"], "formula.chick");
    EXPECT_FALSE(d[11].contains("board"));
    // A failed mix is not the end: the next dump reports a success for the same laboratory, and
    // the coins are still 400 in dump 15, so the second try cost none.
    EXPECT_EQ(d[12]["laboratory"]["result"], "failure");
    EXPECT_EQ(d[13]["laboratory"]["result"], "success");

    // 32 cells, merged down to one egg, presented; collecting pays 200 and the egg finds a nest.
    ASSERT_TRUE(d[14].contains("cells"));
    EXPECT_EQ(d[14]["cells"].size(), 32u);
    for (const Json& c : d[14]["cells"]) EXPECT_EQ(c["stage"], 0);
    EXPECT_FALSE(d[15].contains("cells"));
    EXPECT_FALSE(d[15].contains("laboratory"));
    EXPECT_EQ(d[15]["coins"], 400);
    // The last two dumps lie on either side of a relaunch and have to pass the same checks, which
    // shows that the collected egg and its coins were saved.
    for (std::size_t i : {16u, 17u}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d[i]["coins"], 600);
        EXPECT_EQ(d[i]["unlockedFormulas"], withChick);
        ASSERT_EQ(d[i]["animals"].size(), 2u);
        EXPECT_EQ(d[i]["animals"][1]["formula"], "formula.chick");
        EXPECT_EQ(d[i]["animals"][1]["nest"], "nest.daycare.2");
        EXPECT_EQ(d[i]["animals"][1]["stage"], 0);
    }
    EXPECT_EQ(d[17]["openScreens"].back(), "PanelMainMenu") << "every launch begins on the menu";
}

TEST(ScenarioEndToEnd, TheLabsVideosGoThroughTheRealPromptAndPayOnlyWhenWatched) {
    RunResult run = RunNestling(Scenario("lab_videos.txt"), WorkDir("lab_videos"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 4u);
    const auto& d = run.dumps;
    // Collects the sources of the rewards since the previous dump, where `e[0]` is an event's name
    // and `e[1]` its parameters. Comparing the whole list with one entry proves that one video was
    // paid and no other.
    auto rewarded = [](const Json& dump) {
        std::vector<std::string> sources;
        for (const Json& e : dump["analytics"])
            if (e[0] == "advert_rewarded") sources.push_back(e[1]["source"].get<std::string>());
        return sources;
    };
    // Closed before its end: skipped, and the legendary formula stays locked.
    EXPECT_EQ(d[0]["unlockedFormulas"], Json::array({"formula.bunny"}));
    EXPECT_EQ(d[0]["messages"], Json::array({"Video skipped. Watch a\nwhole video to\nget reward."}));
    EXPECT_TRUE(rewarded(d[0]).empty());
    // Watched: unlocked and opened in the laboratory.
    EXPECT_EQ(d[1]["unlockedFormulas"], Json::array({"formula.bunny", "formula.unicorn"}));
    EXPECT_EQ(d[1]["laboratory"]["formula"], "formula.unicorn");
    EXPECT_EQ(rewarded(d[1]), std::vector<std::string>{"discover_legendary_formula"});
    // The mix skipped, and all the cells dropped at once.
    EXPECT_FALSE(d[2].contains("laboratory"));
    EXPECT_EQ(rewarded(d[2]), std::vector<std::string>{"skip_laboratory"});
    EXPECT_EQ(rewarded(d[3]), std::vector<std::string>{"grow_all_cells"});
    ASSERT_TRUE(d[3].contains("cells"));
    EXPECT_EQ(d[3]["cells"].size(), 32u);
}

TEST(ScenarioEndToEnd, ABadLineStopsWithItsNumberAndExitCodeTwo) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"dump\n\n  # fine\nhop 3\n", "line 4: unknown command: hop"},
        {"advance soon\n", "line 1: not a number of seconds: soon"},
        {"advance -1\n", "line 1: not a number of seconds: -1"},
        {"spawn\n", "line 1: spawn takes a formula id"},
        {"spawn formula.nobody\n", "line 1: no formula with id formula.nobody"},
        {"tap animal:3\n", "line 1: no such animal: animal:3 (the house has 0)"},
        {"drag animal:0\n", "line 1: drag takes a target and where to release it"},
        // Once taken for a number of frames no loop could reach the end of.
        {"dump\nadvance 1e20\n", "line 2: too many seconds: 1e20"},
        {"tap \"House/Room daycare/Nest 9\"\n", "line 1: no such target: House/Room daycare/Nest 9"},
    };
    int i = 0;
    for (const auto& c : cases) {
        // The counter gives each case its own folder. WorkDir wipes that folder, so the script can
        // be written only after this call.
        fs::path dir = WorkDir(("bad" + std::to_string(i++)).c_str());
        fs::create_directories(dir);
        std::ofstream(dir / "script.txt") << c.script;
        RunResult run = RunNestling((dir / "script.txt").string(), dir);
        EXPECT_EQ(run.exitCode, 2) << c.script;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << "stderr was: " << run.err;
        // Both scripts that begin with `dump` have their error in a later line. The whole script
        // is parsed before its first command runs, so even that first dump must not appear.
        if (std::string(c.script).rfind("dump", 0) == 0) {
            EXPECT_TRUE(run.dumps.empty()) << "nothing ran";
        }
    }
}

TEST(ScenarioEndToEnd, AScriptThatCannotBeReadIsAnErrorNotAnEmptyScript) {
    struct Case {
        const char* name;
        std::string script;
        const char* redirect;
        const char* message;
    };
    const fs::path folder = WorkDir("unreadable-folder");
    fs::create_directories(folder);
    // A folder can often be opened like a file and fails only when it is read, so checking the
    // opening alone is not enough. For the last case the shell closes standard input before the
    // binary starts; the read then fails, where an input at its end would pass for an empty
    // script.
    const Case cases[] = {
        {"folder", folder.string(), "", ": Is a directory"},
        {"missing", (folder / "none.txt").string(), "", ": No such file or directory"},
        {"closed_input", "-", "<&-", "cannot read the script from standard input: Bad file descriptor"},
    };
    for (const auto& c : cases) {
        fs::path dir = WorkDir(c.name);
        RunResult run = RunNestling(c.script, dir, c.redirect);
        EXPECT_EQ(run.exitCode, 2) << c.name;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.name << ": " << run.err;
        EXPECT_TRUE(run.dumps.empty()) << c.name;
    }
}

TEST(ScenarioEndToEnd, ABuildWithoutADesktopSaysSoInOneLine) {
    if (NESTLING_HAS_DESKTOP) GTEST_SKIP() << "this build has the desktop";
    const fs::path dir = WorkDir("nodesktop");
    // RunNestling cannot be used here because it passes --headless. Standard error is joined to
    // the output so that the message can be counted as a single line. The data folder is not
    // created beforehand, so finding it afterwards would mean that the binary made it.
    const std::string cmd =
        "'" + std::string(NESTLING_BUILD_DIR) + "/bin/nestling' --data-dir '" + (dir / "data").string() + "' 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[512];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    const int status = pclose(p);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(out.rfind("nestling: this build has no desktop game", 0), 0u) << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    EXPECT_FALSE(fs::exists(dir / "data")) << "nothing was opened first";
}

TEST(ScenarioParse, RefusesWhatNoPlayerOrClockCouldDo) {
    struct Case {
        const char* line;
        const char* message;
    };
    // The limits are 7 * 86400 = 604800 and 36525 * 86400 = 3155760000 seconds. These cases step
    // just over them, and the next test accepts the limits themselves. Number readers such as
    // strtod take `inf` and `nan` as numbers, and NaN compares false with any limit, so both need
    // a check of their own.
    const Case cases[] = {
        {"advance -1", "line 1: not a number of seconds: -1"},
        {"advance inf", "line 1: not a number of seconds: inf"},
        {"advance nan", "line 1: not a number of seconds: nan"},
        {"advance 604800.5", "line 1: too many seconds: 604800.5 (advance takes at most 604800, a week of game time)"},
        {"advance 1e300", "line 1: too many seconds: 1e300"},
        {"wallclock 3155760001",
         "line 1: too many seconds: 3155760001 (wallclock takes at most 3155760000, a hundred years)"},
        {"wallclock inf", "line 1: not a number of seconds: inf"},
        {"tap nan,1", "line 1: not a point on the screen: nan,1"},
        {"tap 1,-inf", "line 1: not a point on the screen: 1,-inf"},
        {"drag inf,0 1,1", "line 1: not a point on the screen: inf,0"},
        {"drag animal:0 0,nan", "line 1: not a point on the screen: 0,nan"},
        {"tap \"House/Room daycare", "line 1: a quote is not closed"},
        {"drag \"a b\" c d", "line 1: drag takes a target and where to release it"},
        {"hold LabCanvas", "line 1: hold takes a target and a number of seconds"},
        {"hold LabCanvas -1", "line 1: not a number of seconds: -1"},
        {"hold nan,1 2", "line 1: not a point on the screen: nan,1"},
        {"feed", "line 1: feed takes an animal number"},
        {"feed -1", "line 1: not an animal number: -1"},
        {"feed one", "line 1: not an animal number: one"},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.line);
        std::string error;
        EXPECT_FALSE(ParseScenario(in, error)) << c.line;
        // Only the beginning has to match, so a case may leave out the explanation that follows,
        // as the one for 1e300 does.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.line << " gave: " << error;
    }
}

TEST(ScenarioParse, QuotedTargetsKeepTheirBlanksAndTheLimitsThemselvesAreAccepted) {
    std::istringstream in(
        "tap \"House/Room daycare/Nest 2\"  # a path with blanks\n"
        "drag \"House/Room daycare/Nest 2\" \"House/Room #1\"\n"
        "drag animal:0 \"1,2\"\n"
        "advance 604800\nwallclock 3155760000\n");
    std::string error;
    auto commands = ParseScenario(in, error);
    ASSERT_TRUE(commands) << error;
    ASSERT_EQ(commands->size(), 5u);
    EXPECT_EQ((*commands)[0].target, "House/Room daycare/Nest 2");
    EXPECT_EQ((*commands)[1].target, "House/Room daycare/Nest 2");
    EXPECT_EQ((*commands)[1].to, "House/Room #1") << "a '#' inside quotes is no comment";
    // The quotes are taken off, so a quoted point arrives just like a bare one.
    EXPECT_EQ((*commands)[2].to, "1,2");
    EXPECT_DOUBLE_EQ((*commands)[3].seconds, 604800);
    EXPECT_DOUBLE_EQ((*commands)[4].seconds, 3155760000);
}

// In process, so the game's own record shows what a tap reached.
class ScenarioInProcess : public ::testing::Test {
protected:
    void SetUp() override {
        auto content = game::LoadGameContent(std::string(NESTLING_BUILD_DIR) + "/content");
        ASSERT_TRUE(content) << content.error().Text();
        SessionOptions so;
        so.startInHouse = true;
        so.startInHouse = true;
        so.seed = 7;
        // A set start time keeps the tests independent of the real clock. The runner is given the
        // same moment as the session, so both count from one start.
        so.utcStart = core::TicksFromUnixMicros(1'767'225'600'000'000);
        _session =
            std::make_unique<GameSession>(std::move(*content), so, std::make_unique<platform::MemoryStoredSettings>());
        _session->Start();
        _runner = std::make_unique<ScenarioRunner>(*_session, so.utcStart, _out);
    }

    // May be called several times in a test: the session goes on from where the last script left
    // it, while line numbers begin again at 1. A failed assertion leaves only this function, so
    // the test itself continues.
    void Play(const std::string& script) {
        std::istringstream in(script);
        std::string error;
        auto commands = ParseScenario(in, error);
        ASSERT_TRUE(commands) << error;
        ASSERT_TRUE(_runner->Run(*commands, error)) << error;
    }

    // Counts the lines equal to the whole text, parameters included. The count covers the session
    // from its start, so tests compare it before and after a tap.
    long Uses(const std::string& event) const {
        const std::vector<std::string> events = _session->Analytics()->Lines();
        return std::count(events.begin(), events.end(), event);
    }

    // Members are destroyed in reverse order, so the runner goes before the session and the stream
    // it was given. Keep them in this order.
    std::ostringstream _out;
    std::unique_ptr<GameSession> _session;
    std::unique_ptr<ScenarioRunner> _runner;
};

TEST_F(ScenarioInProcess, TapsReachTheEggTheyNameAndNothingElse) {
    Play("spawn formula.bunny\nadvance 1.5\n");
    // The counts in this test run 0, 1, 1, 2: a tap that reaches the egg adds one, whether it
    // names the animal or the nest below it.
    ASSERT_EQ(Uses("item_used name=DevelopedStage"), 0);
    // Before its timer the egg offers the speed-up video; the player closes the prompt.
    Play("tap animal:0\nadvance 0.6\ntap PanelAdCanvas/PanelAd/Content/ButtonClose\n");
    EXPECT_EQ(Uses("item_used name=DevelopedStage"), 1) << "the tap reached the egg";
    Play("tap nest.daycare.2\ntap \"House/Room daycare/Nest 3\"\ntap 5,3\n");
    EXPECT_EQ(Uses("item_used name=DevelopedStage"), 1) << "empty nests and bare wall are not the egg";
    Play("tap nest.daycare.1\n");
    EXPECT_EQ(Uses("item_used name=DevelopedStage"), 2) << "the egg lies on its nest";
}

TEST_F(ScenarioInProcess, FeedingAnAnimalThatIsNotThereStopsTheRunWithItsLine) {
    std::istringstream in("spawn formula.bunny\nfeed 0\nfeed 1\n");
    std::string error;
    auto commands = ParseScenario(in, error);
    ASSERT_TRUE(commands) << error;
    // Animals are numbered from 0, so with one in the house `feed 0` works and `feed 1` does not.
    // The parser accepts both because only the run knows the house, and the error still names the
    // script's line.
    EXPECT_FALSE(_runner->Run(*commands, error));
    EXPECT_EQ(error, "line 3: no such animal: 1 (the house has 1)");
}

TEST_F(ScenarioInProcess, ScreenshotsWithoutAFrameWriterStopTheRun) {
    std::istringstream in("dump\nscreenshot a.png\ndump\n");
    std::string error;
    auto commands = ParseScenario(in, error);
    ASSERT_TRUE(commands) << error;
    // The parser accepts the screenshot command, so the first dump is already written when the run
    // stops. This is unlike a parse error, after which nothing has run.
    EXPECT_FALSE(_runner->Run(*commands, error));
    EXPECT_EQ(error, "line 2: screenshots are not available in this build");
    const std::string out = _out.str();
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << "the run stopped there";
}

TEST(ScenarioParse, CommentsAndBlankLinesAreSkippedAndLineNumbersKept) {
    std::istringstream in("# intro\n\nadvance 1.5  # comment\nwallclock 60\ndrag animal:0 3,-4.5\nscreenshot a.png\n");
    std::string error;
    auto commands = ParseScenario(in, error);
    ASSERT_TRUE(commands) << error;
    ASSERT_EQ(commands->size(), 4u);
    // The first command stands on the third line of the text, after a comment and a blank one.
    // Each command keeps that number so that an error during the run can name it.
    EXPECT_EQ((*commands)[0].line, 3);
    EXPECT_DOUBLE_EQ((*commands)[0].seconds, 1.5);
    EXPECT_EQ((*commands)[2].kind, ScenarioCommand::Kind::Drag);
    EXPECT_EQ((*commands)[2].to, "3,-4.5");
}

TEST(GameSessionAnalytics, TheDesktopSessionAppendsItsEventsToTheDataFolder) {
    fs::path dir = WorkDir("analytics_file");
    fs::create_directories(dir);
    auto content = game::LoadGameContent(std::string(NESTLING_BUILD_DIR) + "/content");
    ASSERT_TRUE(content) << content.error().Text();
    SessionOptions so;
    so.startInHouse = true;
    so.dataDir = dir.string();
    so.analyticsFile = true;
    GameSession session(std::move(*content), so, std::make_unique<platform::MemoryStoredSettings>());
    // With the file switched on, events are written there and the session has no list of them in
    // memory to offer.
    EXPECT_EQ(session.Analytics(), nullptr);
    session.Start();
    session.Frame(1.0 / 60, so.utcStart);  // the service's start reports on the main thread
    session.House()->RemoveCurrency(game::CurrencyType::Coins, 5, "Lamp");
    std::ifstream in(dir / "analytics.jsonl");
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    // Both sides are parsed, so the order of keys and the spacing in the file do not matter. The
    // session is still alive here, which shows that an event reaches the file without waiting for
    // the session to end.
    EXPECT_EQ(Json::parse(line), Json::parse(R"({"event":"coins_spent","parameters":{"sink":"Lamp","amount":5}})"));
    EXPECT_EQ(Json::parse(session.DumpJson())["analytics"], Json::array()) << "the file's events are not dumped";
}

TEST(ScenarioEndToEnd, ANewGameFromTheMainMenuCollectsTwoDailyGiftsBuysInTheShopAndKeepsItAll) {
    RunResult run = RunNestling(Scenario("main_menu_to_shop.txt"), WorkDir("menu"), "", false);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 4u);
    const Json& menu = run.dumps[0];
    EXPECT_EQ(menu["openScreens"], Json::array({"PanelMainMenu"}));
    EXPECT_EQ(menu["dailyReward"], (Json{{"day", 0}, {"available", true}, {"secondsLeft", 0.0}}));

    const Json& firstDay = run.dumps[1];
    EXPECT_EQ(firstDay["coins"], 500);
    EXPECT_EQ(firstDay["counters"], (Json{{"coins", 500}, {"energy", 20}})) << "the icons have landed";
    EXPECT_EQ(firstDay["dailyReward"]["available"], false);
    EXPECT_EQ(firstDay["analytics"].back(), Json::array({"dailyreward_collected", {{"day_idx", 1}}}));

    const Json& bought = run.dumps[2];
    ASSERT_EQ(bought["animals"].size(), 2u);
    EXPECT_EQ(bought["animals"][1]["stage"], 4) << "the second gift is a grown animal";
    EXPECT_EQ(bought["dailyReward"]["day"], 2);
    // The second gift is an animal and adds no coins: 500 from the first day less 150 for the
    // cactus leaves 350.
    EXPECT_EQ(bought["coins"], 350);
    EXPECT_EQ(bought["shop"], Json::array({{{"id", "item.daycare.cactus"}, {"price", 150}, {"unlocked", true}}}));
    EXPECT_EQ(bought["analytics"].back(), Json::array({"coins_spent", {{"sink", "Cactus"}, {"amount", 150}}}));

    const Json& relaunched = run.dumps[3];
    for (const char* key : {"coins", "energy", "counters", "shop"}) EXPECT_EQ(relaunched[key], bought[key]) << key;
    ASSERT_EQ(relaunched["animals"].size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
        for (const char* key : {"formula", "stage", "nest"})
            EXPECT_EQ(relaunched["animals"][i][key], bought["animals"][i][key]) << i << " " << key;
    EXPECT_EQ(relaunched["dailyReward"]["day"], 2);
    EXPECT_EQ(relaunched["openScreens"].back(), "PanelMainMenu") << "every launch begins on the menu";
}

TEST(ScenarioEndToEnd, ANewGameFromTheMainMenuGrowsASecondAnimalAndMergesItIntoAnAdultThatSurvivesARelaunch) {
    RunResult run = RunNestling(Scenario("main_menu_to_merge.txt"), WorkDir("merge"), "", false);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 9u);
    // Reduces the animals to pairs of formula and stage in their order, so one comparison catches
    // an animal added, lost, moved or grown.
    auto kinds = [](const Json& dump) {
        std::vector<std::pair<std::string, int>> out;
        for (const Json& a : dump["animals"]) out.emplace_back(a["formula"], a["stage"]);
        return out;
    };
    auto has = [](const Json& dump, const Json& event) {
        for (const Json& e : dump["analytics"])
            if (e == event) return true;
        return false;
    };
    EXPECT_EQ(run.dumps[0]["openScreens"], Json::array({"PanelMainMenu"}));
    EXPECT_EQ(run.dumps[1]["laboratory"]["result"], "success") << "the first-time laboratory mixed the bunny";

    const Json& egg = run.dumps[2];
    EXPECT_EQ(egg["coins"], 200);
    EXPECT_EQ(egg["animals"][0]["nest"], "nest.daycare.1");

    const Json& shopped = run.dumps[3];
    EXPECT_EQ(shopped["coins"], 550) << "200 for the egg, 500 on the first day, 150 for the cactus";
    EXPECT_EQ(shopped["dailyReward"]["day"], 2);
    EXPECT_EQ(kinds(shopped), (std::vector<std::pair<std::string, int>>{{"formula.bunny", 0}, {"formula.chick", 4}}));
    EXPECT_TRUE(has(shopped, Json::array({"coins_spent", {{"sink", "Cactus"}, {"amount", 150}}})));

    const Json& book = run.dumps[4];
    EXPECT_TRUE(has(book, Json::array({"petbook_menu_opened", Json::object()})));
    ASSERT_EQ(book["petBook"]["kinds"].size(), 4u) << "the daycare's kinds";
    EXPECT_EQ(book["petBook"]["tab"], 0);
    EXPECT_EQ(book["petBook"]["kinds"][0], (Json{{"formula", "formula.bunny"}, {"owned", 1}, {"stage", 0}}));
    EXPECT_EQ(book["petBook"]["kinds"][1], (Json{{"formula", "formula.chick"}, {"owned", 1}, {"stage", 4}}))
        << "the second day's gift";
    // A kind without an animal has a null stage, which keeps it apart from the bunny's 0, the
    // stage of an egg.
    EXPECT_EQ(book["petBook"]["kinds"][2]["stage"], nullptr);
    bool mergeButton = false;
    for (const Json& b : book["buttons"])
        mergeButton = mergeButton || b == "Canvas/PanelHouse/PanelPetBook/Content/Rows/formula.bunny/MergeButton";
    EXPECT_TRUE(mergeButton);

    const Json& second = run.dumps[5];
    EXPECT_TRUE(
        has(second, Json::array({"advert_rewarded", {{"source", "pet_book_get1animal"}, {"network", "ironsource"}}})));
    EXPECT_EQ(second["petBook"]["kinds"][0]["owned"], 2);
    // The new bunny is the third animal but gets the second nest, because the grown chick listed
    // before it takes none.
    EXPECT_EQ(second["animals"][2]["nest"], "nest.daycare.2");

    const Json& merged = run.dumps[6];
    // The merge costs 500 coins and 5 energy: 550 - 500 = 50, and 20 - 5 = 15.
    EXPECT_EQ(merged["coins"], 50);
    EXPECT_EQ(merged["energy"], 15);
    EXPECT_EQ(kinds(merged), (std::vector<std::pair<std::string, int>>{{"formula.bunny", 4}, {"formula.chick", 4}}));
    // The whole list is compared, so the order counts as well: both payments are reported before
    // the merge, and nothing else may be sent in between.
    EXPECT_EQ(merged["analytics"], Json::parse(R"([["coins_spent", {"sink": "merge_animals", "amount": 500}],
        ["energy_spent", {"sink": "merge_animals", "amount": 5}], ["animal_merged", {"name": "Bunny"}]])"));
    EXPECT_EQ(merged["openScreens"].back(), "PanelPetBookCollect");

    const Json& claimed = run.dumps[7];
    EXPECT_EQ(claimed["openScreens"], Json::array({"PanelHouse"}))
        << "the book closed with the claim, and its arrow went";
    const Json& relaunched = run.dumps[8];
    // The comparison is with the dump after the claim, the last state before the relaunch.
    for (const char* key : {"coins", "energy", "counters", "shop"}) EXPECT_EQ(relaunched[key], claimed[key]) << key;
    EXPECT_EQ(kinds(relaunched), kinds(claimed));
    EXPECT_EQ(relaunched["dailyReward"]["day"], 2);
    EXPECT_EQ(relaunched["openScreens"], Json::array({"PanelHouse", "PanelMainMenu"})) << "no pet book arrow any more";
}

}  // namespace
}  // namespace app
