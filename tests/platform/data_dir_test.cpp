/*
 * Checks how the game's data folder is chosen and created, and how the command line is searched
 * for it. An explicit folder comes first, then XDG_DATA_HOME, then HOME, with a game folder added
 * under the last two. The environment is a map handed in as a lookup function, so the tests
 * neither read nor change the process's own variables. Bad input has to come back as an error with
 * a detail text.
 */
#include "platform/data_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/platform/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

EnvironmentLookup FakeEnvironment(std::map<std::string, std::string> variables) {
    // The map is moved into the lambda, so the lookup stays valid after this function returns. An
    // unset variable gives nullopt, which keeps it distinct from one set to an empty value.
    return [variables = std::move(variables)](const std::string& name) -> std::optional<std::string> {
        auto it = variables.find(name);
        if (it == variables.end()) return std::nullopt;
        return it->second;
    };
}

TEST(DataDir, ChoosesTheFolderByPrecedence) {
    testing::TempFolder temp;
    const std::string flag = (temp / "flag").string();
    const std::string xdg = (temp / "xdg").string();
    const std::string home = (temp / "home").string();
    struct Case {
        const char* name;
        std::optional<std::string> explicitDir;
        std::map<std::string, std::string> environment;
        fs::path expected;
    };
    const std::vector<Case> cases = {
        {"flag wins", flag, {{"XDG_DATA_HOME", xdg}, {"HOME", home}}, temp / "flag"},
        {"xdg next", std::nullopt, {{"XDG_DATA_HOME", xdg}, {"HOME", home}}, temp / "xdg" / "nestling"},
        {"home last", std::nullopt, {{"HOME", home}}, temp / "home" / ".local" / "share" / "nestling"},
        {"relative xdg ignored",
         std::nullopt,
         {{"XDG_DATA_HOME", "relative/xdg"}, {"HOME", home}},
         temp / "home" / ".local" / "share" / "nestling"},
        {"empty xdg ignored",
         std::nullopt,
         {{"XDG_DATA_HOME", ""}, {"HOME", home}},
         temp / "home" / ".local" / "share" / "nestling"},
        {"trailing slashes and dots", flag + "/./sub//", {}, temp / "flag" / "sub"},
    };
    for (const auto& c : cases) {
        auto resolved = ResolveDataDir(c.explicitDir, FakeEnvironment(c.environment));
        ASSERT_TRUE(resolved) << c.name << ": " << resolved.error().detail;
        // Normalizing removes dots and doubled slashes but keeps a trailing slash, so for the last
        // case the resolver itself has to drop the one at the end.
        EXPECT_EQ(resolved->lexically_normal(), c.expected.lexically_normal()) << c.name;
        EXPECT_TRUE(fs::is_directory(*resolved)) << c.name;
    }
}

TEST(DataDir, ARelativeFlagIsTakenFromTheWorkingFolder) {
    testing::TempFolder temp;
    auto previous = fs::current_path();
    fs::current_path(temp.Path());
    auto resolved = ResolveDataDir(std::string("rel/data"), FakeEnvironment({}));
    // The working folder belongs to the whole process. It is restored before the ASSERT, which
    // could return early and leave later tests in a deleted folder.
    fs::current_path(previous);
    ASSERT_TRUE(resolved) << resolved.error().detail;
    EXPECT_TRUE(resolved->is_absolute());
    EXPECT_TRUE(fs::is_directory(temp / "rel" / "data"));
}

TEST(DataDir, FailuresAreErrorsNotCrashes) {
    testing::TempFolder temp;
    { std::ofstream file(temp / "a-file"); }
    struct Case {
        const char* name;
        std::optional<std::string> explicitDir;
        std::map<std::string, std::string> environment;
    };
    // A flag without its value is an error even though HOME is usable: a mistyped command must not
    // quietly pick another folder. In the last three cases a regular file stands where a folder is
    // needed.
    const std::vector<Case> cases = {
        {"no home", std::nullopt, {}},
        {"relative home", std::nullopt, {{"HOME", "relative"}}},
        {"flag without value", std::string(), {{"HOME", temp.Path().string()}}},
        {"a file in the way", (temp / "a-file").string(), {}},
        {"a file as a parent", (temp / "a-file" / "child").string(), {}},
        {"a file in the way of xdg", std::nullopt, {{"XDG_DATA_HOME", (temp / "a-file").string()}}},
    };
    for (const auto& c : cases) {
        auto resolved = ResolveDataDir(c.explicitDir, FakeEnvironment(c.environment));
        EXPECT_FALSE(resolved) << c.name;
        EXPECT_FALSE(resolved.error().detail.empty()) << c.name;
    }
}

TEST(DataDir, FindsTheFlagInTheArguments) {
    struct Case {
        std::vector<const char*> argv;
        std::optional<std::string> expected;
    };
    // A flag at the end without a value gives an empty string, not nullopt, so the resolver can
    // refuse it. A longer option with the same beginning doesn't match, and of two flags the last
    // wins.
    const std::vector<Case> cases = {
        {{"game"}, std::nullopt},
        {{"game", "--data-dir", "/d"}, "/d"},
        {{"game", "--data-dir=/d"}, "/d"},
        {{"game", "--script", "s.json", "--data-dir", "/d", "--seed", "3"}, "/d"},
        {{"game", "--data-dir"}, ""},
        {{"game", "--data-directory", "/d"}, std::nullopt},
        {{"game", "--data-dir", "/a", "--data-dir", "/b"}, "/b"},
    };
    for (const auto& c : cases) {
        // These arrays have no closing null pointer as a real argv has, so the search must stop at
        // the count.
        EXPECT_EQ(FindDataDirArgument(static_cast<int>(c.argv.size()), c.argv.data()), c.expected)
            << ::testing::PrintToString(c.argv);
    }
}

}  // namespace
}  // namespace platform
