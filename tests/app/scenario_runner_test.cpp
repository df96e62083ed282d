#include "app/scenario_runner.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace app {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct RunResult {
    int exitCode = -1;
    std::vector<Json> dumps;
    std::string err;
};

// Runs the real binary on a script, in a fresh data folder; dumps are parsed line by line.
RunResult RunNestling(const std::string& scriptPath, const fs::path& workDir, const std::string& extra = "") {
    fs::create_directories(workDir);
    std::string cmd = "'" + std::string(NESTLING_BUILD_DIR) +
                      "/bin/nestling' --headless --seed 7 --data-dir '" + (workDir / "data").string() +
                      "' --screenshot-dir '" + workDir.string() + "' --script '" + scriptPath + "' " + extra +
                      " 2>'" + (workDir / "stderr.txt").string() + "'";
    RunResult run;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return run;
    std::string out;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    int status = pclose(p);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) run.dumps.push_back(Json::parse(line));
    std::ifstream e(workDir / "stderr.txt");
    run.err.assign(std::istreambuf_iterator<char>(e), {});
    return run;
}

std::string Scenario(const char* name) {
    return std::string(NESTLING_SOURCE_DIR) + "/tests/scenarios/" + name;
}

fs::path WorkDir(const char* name) {
    fs::path d = fs::temp_directory_path() / ("nestling-app-tests-" + std::to_string(getpid())) / name;
    fs::remove_all(d);
    return d;
}

TEST(ScenarioEndToEnd, ANewGameIsTheDaycareWithTwentyEnergyAndTheDefaultFormulas) {
    RunResult run = RunNestling(Scenario("new_game.txt"), WorkDir("new_game"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 1u);
    const Json& d = run.dumps[0];
    EXPECT_EQ(d["energy"], 20);
    EXPECT_EQ(d["coins"], 0);
    EXPECT_EQ(d["room"], 0);
    EXPECT_EQ(d["unlockedFormulas"], Json::array({"formula.bunny", "formula.chick"}));
    EXPECT_EQ(d["animals"], Json::array());
    for (const char* key : {"items", "openScreens", "log"}) EXPECT_TRUE(d.contains(key)) << key;
}

// How many nests the authored daycare has.
std::size_t DaycareNests() {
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
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(before["animals"][i]["nest"], i < nests ? "nest.daycare." + std::to_string(i + 1) : "")
            << i;
    Json warnings = Json::array();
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

TEST(ScenarioEndToEnd, EveryCommandRunsAndTheScreenshotIsWritten) {
    fs::path dir = WorkDir("every");
    RunResult run = RunNestling(Scenario("every_command.txt"), dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 1u);
    const Json& d = run.dumps[0];
    EXPECT_EQ(d["room"], 1) << "the rare egg took the camera to its room";
    EXPECT_EQ(d["animals"][0]["nest"], "nest.daycare.1") << "an egg cannot be dragged out of its nest";
    EXPECT_EQ(d["animals"][1]["nest"], "nest.home.1");
    EXPECT_GT(fs::file_size(dir / "every_command.png"), 1000u);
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
    };
    int i = 0;
    for (const auto& c : cases) {
        fs::path dir = WorkDir(("bad" + std::to_string(i++)).c_str());
        fs::create_directories(dir);
        std::ofstream(dir / "script.txt") << c.script;
        RunResult run = RunNestling((dir / "script.txt").string(), dir);
        EXPECT_EQ(run.exitCode, 2) << c.script;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << "stderr was: " << run.err;
        if (std::string(c.script).rfind("dump", 0) == 0) {
            EXPECT_TRUE(run.dumps.empty()) << "nothing ran";
        }
    }
}

TEST(ScenarioParse, CommentsAndBlankLinesAreSkippedAndLineNumbersKept) {
    std::istringstream in(
        "# intro\n\nadvance 1.5  # comment\nwallclock 60\ndrag animal:0 3,-4.5\nscreenshot a.png\n");
    std::string error;
    auto commands = ParseScenario(in, error);
    ASSERT_TRUE(commands) << error;
    ASSERT_EQ(commands->size(), 4u);
    EXPECT_EQ((*commands)[0].line, 3);
    EXPECT_DOUBLE_EQ((*commands)[0].seconds, 1.5);
    EXPECT_EQ((*commands)[2].kind, ScenarioCommand::Kind::Drag);
    EXPECT_EQ((*commands)[2].to, "3,-4.5");
}

}  // namespace
}  // namespace app
