/*
 * Checks that JsonLinesAnalyticsService writes each logged event to its file as one line of JSON,
 * and what happens to events when it can't. The service reports its start through a
 * MainThreadQueue, so a test must drain the queue before it switches collection on;
 * StartAndCollect does both. The tests then read the file back, parsed where values matter and as
 * raw text where the exact line does. A capturing log sink counts the warnings for a file that
 * can't be written.
 */
#include "platform/analytics/json_lines_analytics_service.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/tasks/main_thread_queue.h"
#include "temp_folder.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// A missing or unreadable file gives an empty vector, just like an empty file, because getline
// fails at once.
std::vector<std::string> FileLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A service whose start has reported Available and switched collection on, as the manager does.
void StartAndCollect(JsonLinesAnalyticsService& service, core::MainThreadQueue& queue) {
    // Empty until the callback runs, which tells "nothing reported yet" apart from any status.
    std::optional<DependencyStatus> reported;
    service.CheckAndFixDependencies([&](DependencyStatus s) { reported = s; });
    EXPECT_FALSE(reported) << "the start reports through the main-thread queue";
    // Runs the queued report while the local it writes to is still alive.
    queue.Drain();
    // A failed ASSERT leaves this helper but not the calling test, which then goes on with
    // collection still off.
    ASSERT_EQ(reported, DependencyStatus::Available);
    service.SetAnalyticsCollectionEnabled(true);
}

TEST(JsonLinesAnalyticsService, EachEventIsOneLineThatParsesBackWithExactValuesInOrder) {
    testing::TempFolder folder;
    core::MainThreadQueue queue;
    const auto file = folder / JsonLinesAnalyticsService::kFileName;
    {
        // Lives in its own block so that the service is destroyed, and the file finished, before
        // the lines are read.
        JsonLinesAnalyticsService service(file, queue);
        // Logged before the start reported: held, then written first once collection is on.
        service.LogEvent({"early", {{"name", std::string("before start")}}});
        // The early event is held in memory: before collection is on, the file is not even
        // created.
        EXPECT_FALSE(std::filesystem::exists(file));
        StartAndCollect(service, queue);
        service.LogEvent({"extremes",
                          {{"max", std::numeric_limits<std::int64_t>::max()},
                           {"min", std::numeric_limits<std::int64_t>::min()},
                           {"big", std::int64_t{9007199254740993}},  // not exact as a double
                           {"ratio", 0.1},
                           {"text", std::string("quote \" backslash \\ newline \n tab \t")}}});
        // The bytes ff and fe never occur in valid UTF-8.
        service.LogEvent({"bad_utf8", {{"name", std::string("Kind \xff\xfe")}}});
        service.LogEvent({"bare", {}});
    }
    const std::vector<std::string> lines = FileLines(file);
    // Also proves that the newline inside "text" was escaped; written raw, it would split that
    // event and give more than four lines.
    ASSERT_EQ(lines.size(), 4u);
    std::vector<Json> parsed;
    for (const std::string& line : lines) parsed.push_back(Json::parse(line));

    EXPECT_EQ(parsed[0], Json::parse(R"({"event":"early","parameters":{"name":"before start"}})"));
    const Json& p = parsed[1]["parameters"];
    EXPECT_EQ(parsed[1]["event"], "extremes");
    // ordered_json iterates in the order of the text, so this shows the order in the file rather
    // than a sorted one.
    std::vector<std::string> keys;
    for (const auto& [key, value] : p.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"max", "min", "big", "ratio", "text"})) << "parameters keep their order";
    EXPECT_EQ(p["max"].get<std::int64_t>(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(p["min"].get<std::int64_t>(), std::numeric_limits<std::int64_t>::min());
    // A detour through double would give 9007199254740992, one less.
    EXPECT_EQ(p["big"].get<std::int64_t>(), 9007199254740993);
    EXPECT_EQ(p["ratio"].get<double>(), 0.1);
    EXPECT_EQ(p["text"], "quote \" backslash \\ newline \n tab \t");
    EXPECT_EQ(parsed[2]["event"], "bad_utf8") << "a name that is not UTF-8 still sends its event";
    EXPECT_EQ(parsed[3], Json::parse(R"({"event":"bare","parameters":{}})"));
}

TEST(JsonLinesAnalyticsService, ARelaunchAppendsToTheEventsOfThePreviousSession) {
    testing::TempFolder folder;
    core::MainThreadQueue queue;
    const auto file = folder / JsonLinesAnalyticsService::kFileName;
    // Each pass opens the same path with a new service and destroys it before the next, like two
    // launches of the program.
    for (std::int64_t session : {1, 2}) {
        JsonLinesAnalyticsService service(file, queue);
        StartAndCollect(service, queue);
        service.LogEvent({"session", {{"n", session}}});
    }
    // Compared as raw text, which also fixes the member order and the absence of spaces.
    EXPECT_EQ(FileLines(file), (std::vector<std::string>{R"({"event":"session","parameters":{"n":1}})",
                                                         R"({"event":"session","parameters":{"n":2}})"}));
}

TEST(JsonLinesAnalyticsService, AFileThatCannotBeWrittenWarnsOnceDropsEventsAndRecoversWhenItCan) {
    testing::TempFolder folder;
    core::MainThreadQueue queue;
    core::CapturingLogSink log;
    // The data folder is missing; a folder where the file should be fails for the same reason
    // whoever runs the test (permissions do not stop root).
    for (const std::filesystem::path& file :
         {folder / "gone" / JsonLinesAnalyticsService::kFileName, folder / "is_a_folder"}) {
        SCOPED_TRACE(file.string());
        // Only the second path gets a folder in its place; the parent "gone" is left missing for
        // the first.
        if (file.filename() == "is_a_folder") std::filesystem::create_directory(file);
        // The sink is shared by both passes, so the first pass's warning must not be counted in
        // the second.
        log.Clear();
        JsonLinesAnalyticsService service(file, queue);
        StartAndCollect(service, queue);
        for (int i = 0; i < 3; ++i) service.LogEvent({"lost", {{"i", std::int64_t{i}}}});
        const auto lines = log.Lines();
        ASSERT_EQ(lines.size(), 1u) << "one warning for the three events";
        EXPECT_EQ(lines[0].level, core::LogLevel::Warning);
        EXPECT_NE(lines[0].text.find(file.string()), std::string::npos) << lines[0].text;
    }

    // The folder comes back: the next event is written, and a later failure warns again.
    const auto file = folder / "late" / JsonLinesAnalyticsService::kFileName;
    JsonLinesAnalyticsService service(file, queue);
    StartAndCollect(service, queue);
    // Cleared after the start, so the final count covers just the two events below.
    log.Clear();
    service.LogEvent({"lost", {}});
    std::filesystem::create_directory(folder / "late");
    // Written by the same running service, which must therefore try the file again after a
    // failure.
    service.LogEvent({"kept", {}});
    // "lost" is absent: an event that fails to be written is dropped, unlike one logged before the
    // start, which is held.
    EXPECT_EQ(FileLines(file), (std::vector<std::string>{R"({"event":"kept","parameters":{}})"}));
    // The one warning belongs to "lost"; the successful write adds none.
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
}  // namespace platform
