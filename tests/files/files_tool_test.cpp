// The nestling-files binary itself against the loopback server.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>

#include "platform/json/json.h"
#include "tests/files/files_harness.h"
#include "tests/platform/loopback_server.h"

namespace files {
namespace {

using testing::ReadAll;
using testing::TempFolder;

// What one run of the tool leaves behind: its exit status, its standard output parsed line by line
// as JSON, and its standard error as text. `exit` stays -1 for a run that did not end by exiting.
struct Ran {
    int exit = -1;
    std::vector<platform::json::Json> lines;
    std::string err;
};

class FilesToolTest : public ::testing::Test {
protected:
    // The server is a member and so is already constructed here, which lets the configuration
    // contain its address.
    FilesToolTest() {
        server.Set("/config.json", R"({"BaseUrl":")" + server.Url("/files") +
                                       R"(","FileInfos":[{"Key":"a.json","Hash":"h1"},{"Key":"b.png","Hash":"h2"}]})");
        server.Set("/files/a.json", R"({"name":"Bunny"})");
        server.Set("/files/b.png", "png bytes");
    }
    // Runs the tool as a new process through the shell, so between two calls only the cache folder
    // and the server's counters carry over. `args` goes in unquoted: the shell splits it at
    // spaces, and a value with a space or a shell character would need its own quotes. Without
    // `withSetup` neither --config nor --cache is passed.
    Ran Tool(const std::string& args, bool withSetup = true) {
        std::string command = std::string(NESTLING_BUILD_DIR) + "/bin/nestling-files ";
        if (withSetup)
            command += "--config " + server.Url("/config.json") + " --cache " + (folder / "cache").string() + " ";
        // The pipe carries standard output only, so standard error goes to a file. Each run
        // truncates it, and `err` holds the text of the latest run alone.
        command += args + " 2>" + (folder / "err").string();
        Ran ran;
        // The output is read to its end before pclose, since a tool blocked on a full pipe would
        // never exit.
        FILE* pipe = ::popen(command.c_str(), "r");
        std::string out;
        char buffer[4096];
        while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, got);
        // pclose gives a wait status, not the exit code: the macros take the code out of it, and a
        // run ended by a signal counts as -1.
        int status = ::pclose(pipe);
        ran.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // Takes the text up to each newline. "{}\n{}\n" gives two lines, while a last piece
        // without a newline is left out.
        for (std::size_t at = 0, end; (end = out.find('\n', at)) != std::string::npos; at = end + 1) {
            auto line = platform::json::Parse(out.substr(at, end - at));
            EXPECT_TRUE(line) << out;
            if (line) ran.lines.push_back(*line);
        }
        ran.err = ReadAll(folder / "err");
        return ran;
    }

    platform::testing::LoopbackServer server;
    TempFolder folder;
};

TEST_F(FilesToolTest, ASecondFetchIsServedFromTheCache) {
    auto first = Tool("fetch a.json b.png");
    ASSERT_EQ(first.exit, 0) << first.err;
    ASSERT_EQ(first.lines.size(), 2u);
    EXPECT_EQ(first.lines[0]["key"], "a.json");
    EXPECT_EQ(first.lines[0]["state"], "Ready");
    EXPECT_EQ(first.lines[0]["downloaded"], true);
    // "png bytes" is nine characters long.
    EXPECT_EQ(first.lines[1]["bytes"], 9);
    EXPECT_EQ(ReadAll(first.lines[0]["path"].get<std::string>()), R"({"name":"Bunny"})");
    EXPECT_EQ(first.err, "") << "no progress line when standard error is no terminal";

    // --out writes a further copy; the reported path is still that of the cached file.
    auto second = Tool("fetch a.json --out " + (folder / "a.json").string());
    ASSERT_EQ(second.exit, 0) << second.err;
    ASSERT_EQ(second.lines.size(), 1u);
    EXPECT_EQ(second.lines[0]["downloaded"], false);
    EXPECT_EQ(second.lines[0]["path"], first.lines[0]["path"]);
    EXPECT_EQ(ReadAll(folder / "a.json"), R"({"name":"Bunny"})");
    // Counted over both runs, so the second made no request for the file.
    EXPECT_EQ(server.Requests("/files/a.json"), 1);

    auto listed = Tool("list");
    ASSERT_EQ(listed.exit, 0) << listed.err;
    ASSERT_EQ(listed.lines.size(), 2u);
    EXPECT_EQ(listed.lines[1]["key"], "b.png");
    EXPECT_EQ(listed.lines[1]["state"], "Ready");
    ASSERT_EQ(Tool("clear").exit, 0);
    EXPECT_EQ(Tool("state a.json").lines.at(0)["state"], "None");
}

TEST_F(FilesToolTest, OfflineServesACachedCopyAndOtherwiseFailsInOneLine) {
    ASSERT_EQ(Tool("fetch a.json").exit, 0);
    // Forgets the online fetch, so that the total at the end covers the offline runs alone.
    server.ResetCounters();
    auto cached = Tool("--offline fetch a.json");
    ASSERT_EQ(cached.exit, 0) << cached.err;
    EXPECT_EQ(cached.lines.at(0)["downloaded"], false);
    auto uncached = Tool("--offline fetch b.png");
    EXPECT_EQ(uncached.exit, 1);
    EXPECT_TRUE(uncached.lines.empty());
    EXPECT_EQ(uncached.err, "nestling-files: fetch of b.png: the internet is not reachable\n");
    // Not even the configuration was asked for.
    EXPECT_EQ(server.TotalRequests(), 0);
}

TEST_F(FilesToolTest, AKeyTheHostDoesNotListFailsTheFetch) {
    auto ran = Tool("fetch a.json missing.json");
    EXPECT_EQ(ran.exit, 1);
    EXPECT_EQ(ran.lines.size(), 1u) << "the listed key is still fetched";
    EXPECT_NE(ran.err.find("nestling-files: fetch of missing.json: "), std::string::npos) << ran.err;
    // One newline in all: the failure takes a single line and the key that worked adds none.
    EXPECT_EQ(std::count(ran.err.begin(), ran.err.end(), '\n'), 1);
}

TEST_F(FilesToolTest, ABadCommandLineExitsWithTwo) {
    // `says` is the first line of standard error without the "nestling-files: " in front.
    struct Case {
        const char* args;
        bool withSetup;
        const char* says;
    };
    const Case cases[] = {
        {"fetch a.json", false, "--config URL is required"},
        {"", true, "no command given"},
        {"pull a.json", true, "unknown command pull"},
        {"fetch", true, "fetch needs at least one key"},
        {"list a.json", true, "list takes no keys"},
        {"fetch a.json b.png --out x", true, "--out FILE takes the content of one key"},
        {"state a.json --out x", true, "--out goes with fetch only"},
        {"fetch a.json --fast", true, "unknown option --fast"},
        {"fetch a.json --out", true, "--out needs a value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        auto ran = Tool(c.args, c.withSetup);
        EXPECT_EQ(ran.exit, 2);
        // Compares the first line only, so the tool may print more below it.
        EXPECT_EQ(ran.err.substr(0, ran.err.find('\n')), std::string("nestling-files: ") + c.says);
    }
    // Bad arguments are refused before the configuration is fetched, even where the line also
    // names a valid key.
    EXPECT_EQ(server.TotalRequests(), 0);
}

}  // namespace
}  // namespace files
