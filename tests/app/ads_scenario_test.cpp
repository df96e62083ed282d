// The ad paths end to end, through the real binary on the real content.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Runs a scenario through the headless binary and returns each non-empty line it prints, parsed as
// one JSON dump, in output order. The fixed seed keeps runs alike, and the folder is keyed by
// process id and name so that test processes running at once keep their data apart.
std::vector<Json> Dumps(const std::string& scenario, const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / ("nestling-ads-tests-" + std::to_string(getpid())) / name;
    // A folder left from an earlier run could carry its saved data into this one, so it starts
    // empty.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string cmd = "'" + std::string(NESTLING_BUILD_DIR) +
                            "/bin/nestling' --headless --start-in-house --seed 7 --data-dir '" + dir.string() +
                            "' --script '" + std::string(NESTLING_SOURCE_DIR) + "/tests/scenarios/" + scenario +
                            "' 2>/dev/null";
    std::vector<Json> dumps;
    FILE* p = popen(cmd.c_str(), "r");
    // Without a process the caller gets no dumps, which its ASSERT_EQ on the count then reports.
    if (!p) return dumps;
    std::string out;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    const int status = pclose(p);
    // EXPECT rather than ASSERT, since a fatal assertion needs a function that returns void.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << scenario;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) dumps.push_back(Json::parse(line));
    return dumps;
}

long Count(const Json& events, const Json& event) { return std::count(events.begin(), events.end(), event); }

// Count matches whole events, so a missing or extra parameter is no match. ordered_json compares
// key order as well, so source must stay before network.
const Json kRewarded = Json::array({"advert_rewarded", {{"source", "speed_up_hatching"}, {"network", "ironsource"}}});

TEST(AdsEndToEnd, TheEggsSpeedUpSaysWhenThereIsNoAdAndWithOneEndsTheTimerAndLogsTheVideo) {
    const auto dumps = Dumps("ads_rewarded_speed_up.txt", "speed_up");
    ASSERT_EQ(dumps.size(), 3u);
    const Json &noAd = dumps[0], &watching = dumps[1], &paid = dumps[2];
    // The whole array is compared, so an extra message or another order fails too.
    EXPECT_EQ(noAd["messages"],
              Json::array({"Watch a video to reduce waiting.", "There is no ad available.\nPlease try again later."}));
    EXPECT_EQ(noAd["ads"]["loaded"]["ironsource"]["rewarded"], "FailedToLoad");
    EXPECT_EQ(watching["ads"]["showing"], "rewarded");
    EXPECT_EQ(paid["ads"]["showing"], "");
    EXPECT_EQ(paid["animals"][0]["eggClicks"], 1) << "the timer has ended: the tap counts";
    EXPECT_EQ(Count(paid["analytics"], kRewarded), 1);
    // The bound leaves up to two seconds between the video and the dump.
    EXPECT_GE(paid["ads"]["interstitialCooldown"].get<int>(), 238) << "240 s from the video";
    EXPECT_EQ(paid["messages"], Json::array());
}

TEST(AdsEndToEnd, ARewardWithinTheWindowPaysOnceAndOneBeyondItPaysNothingNowOrNext) {
    const auto dumps = Dumps("ads_late_reward.txt", "late_reward");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["animals"][0]["eggClicks"], 1);
    EXPECT_EQ(Count(dumps[0]["analytics"], kRewarded), 1);
    const Json& late = dumps[1];
    EXPECT_EQ(late["animals"][1]["eggClicks"], 0) << "no reward ended the second egg's timer";
    EXPECT_EQ(Count(late["analytics"], kRewarded), 0);
    const Json skipped = "Video skipped. Watch a\nwhole video to\nget reward.";
    EXPECT_EQ(Count(late["messages"], skipped), 2) << late["messages"];
}

}  // namespace
