/*
 * Tests WebFileClient against a real loopback server, with real files in a temporary folder. Most
 * tests publish a listing, fetch keys, then change the listing, the hosted content or the
 * reachability, and check the paths, states, log lines and request counts that follow. A key's
 * listed hash decides whether its cached copy is current. Fetches that a test must act upon midway
 * are spawned and the home queue is pumped by hand; the others are run to their end. Request
 * counts run over the whole test, across all its clients, unless the counters are reset.
 */
#include "files/client/web_file_client.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

#include "files/cache/file_cache_service.h"
#include "tests/files/web_client_fixture.h"

namespace files {
namespace {

namespace fs = std::filesystem;
using platform::testing::LoopbackServer;
using testing::ReadAll;
using testing::WebClientTest;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Follows the key directly in the warning, hence the leading space: key "a" gives "a does not
// exist in ...".
const char* kDoesNotExist = " does not exist in _existingObjects dictionary!";

// Counts the warnings that contain the fragment; lines of other levels are passed over even if
// their text matches.
int Warnings(const core::CapturingLogSink& log, const std::string& fragment) {
    int count = 0;
    for (auto& line : log.Lines())
        count += line.level == core::LogLevel::Warning && line.text.find(fragment) != std::string::npos;
    return count;
}

TEST_F(WebClientTest, ColdFetchDownloadsOnceThenServesTheCacheAcrossARestart) {
    Publish({{"a.txt", "h1"}, {"b.txt", "h1"}});
    Host("a.txt", "alpha");
    Host("b.txt", "beta");
    std::string path;
    {
        // The inner scope destroys this client before the next one opens the same folder, as a
        // restart would.
        auto client = NewClient();
        // Creating a client fetches nothing; the first fetch below brings in the configuration.
        EXPECT_EQ(client->InitState(), InitializationState::NotInitialized);
        path = Path(*client, "a.txt");
        EXPECT_EQ(ReadAll(path), "alpha");
        EXPECT_EQ(client->InitState(), InitializationState::Initialized);
        EXPECT_EQ(Path(*client, "a.txt"), path);
        EXPECT_EQ(Files("a.txt"), 1) << "a current copy costs no request";
        EXPECT_EQ(ConfigRequests(), 1);
    }
    auto again = NewClient();
    EXPECT_EQ(Path(*again, "a.txt"), path);
    // One request for each client: the listing is fetched anew after a restart, whereas the file
    // is not.
    EXPECT_EQ(ConfigRequests(), 2);
    EXPECT_EQ(Files("a.txt"), 1) << "a restart makes no file request";
    EXPECT_EQ(server.Connections(), 1) << "one kept-alive connection for all of it";
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(WebClientTest, AChangedHashDownloadsThatKeyAgainUnderANewFileAndNothingElse) {
    Publish({{"a", "h1"}, {"b", "h1"}});
    Host("a", "old a");
    Host("b", "b");
    auto client = NewClient();
    std::string oldA = Path(*client, "a");
    std::string pathB = Path(*client, "b");
    // The client goes on with hash h1 until the forced initialisation below reads this listing.
    Publish({{"a", "h2"}, {"b", "h1"}});
    Host("a", "new a");
    std::vector<InitializationState> states;
    client->AddInitStateChanged([&](InitializationState s) { states.push_back(s); });
    // `true` makes an initialised client fetch the configuration again; with `false`, as at the
    // end of this test, it stays as it is.
    ASSERT_TRUE(home.Run(client->InitializeAsync(true, {})));
    EXPECT_THAT(states, ::testing::ElementsAre(InitializationState::Initializing, InitializationState::Initialized));
    // The stored copy has h1 and the listing now says h2.
    EXPECT_EQ(home.Run(client->GetFileState("a", {})).value(), FileState::RequireUpdate);
    std::string newA = Path(*client, "a");
    EXPECT_NE(newA, oldA);
    EXPECT_FALSE(fs::exists(oldA));
    EXPECT_EQ(ReadAll(newA), "new a");
    EXPECT_EQ(Path(*client, "b"), pathB);
    // Two downloads of "a", one for each hash, against one of "b", whose hash stayed the same.
    EXPECT_EQ(Files("a"), 2);
    EXPECT_EQ(Files("b"), 1);
    ASSERT_TRUE(home.Run(client->InitializeAsync(false, {})));
    EXPECT_EQ(states.size(), 2u) << "no event without a change";
}

TEST_F(WebClientTest, AFailedDownloadLeavesNoCopyNeitherNewNorOld) {
    // A body of 1 MiB whose connection is closed after 100 KiB, so the transfer breaks off midway.
    LoopbackServer::Script truncated;
    truncated.generatedBytes = 1024 * 1024;
    truncated.closeAfter = 100 * 1024;
    Publish({{"fresh", "h1"}, {"known", "h2"}});
    Host("fresh", truncated);
    Host("known", "old");
    {
        // An old copy of "known" under another hash.
        Publish({{"fresh", "h1"}, {"known", "h1"}});
        auto first = NewClient();
        ASSERT_FALSE(Path(*first, "known").empty());
    }
    // "known" now has a stored copy under h1 and a listed hash of h2, so it needs a download,
    // which will break off.
    Publish({{"fresh", "h1"}, {"known", "h2"}});
    Host("known", truncated);
    auto client = NewClient();
    for (const std::string key : {"fresh", "known"}) {
        SCOPED_TRACE(key);
        // Cleared for each key, so that the exception found below belongs to this one.
        log.Clear();
        // A broken transfer is a success with an empty path, not an error: Path would fail the
        // test on an error.
        EXPECT_EQ(Path(*client, key), "");
        bool loggedException = false;
        for (auto& line : log.Lines()) loggedException |= line.level == core::LogLevel::Exception;
        EXPECT_TRUE(loggedException);
        // None rather than RequireUpdate, for "known" too: its old copy is given up along with the
        // failed download.
        EXPECT_EQ(home.Run(client->GetFileState(key, {})).value(), FileState::None);
    }
    EXPECT_EQ(ContentFiles(), 0u) << "neither the partial nor the old file is left";
    Host("fresh", "whole");
    EXPECT_EQ(ReadAll(Path(*client, "fresh")), "whole") << "the next call downloads again";
}

// "missing" is listed but not hosted, and "broken" answers with status 500. Unlike a transfer that
// breaks off, both give a real path, to an empty file: the error page of "broken" is not stored as
// its content.
TEST_F(WebClientTest, AFailureStatusStoresAnEmptyFileThatTheNextStartDrops) {
    Publish({{"missing", "h1"}, {"broken", "h1"}});
    server.Set("/files/broken", "server error page", 500);
    std::vector<std::string> paths;
    {
        auto client = NewClient();
        for (const std::string key : {"missing", "broken"}) {
            std::string path = Path(*client, key);
            ASSERT_FALSE(path.empty()) << key;
            EXPECT_EQ(fs::file_size(path), 0u);
            EXPECT_EQ(log.Count(core::LogLevel::Error, "Downloaded " + key + " but stream size is 0!"), 1);
            paths.push_back(path);
        }
    }
    auto again = NewClient();
    // The empty files are dropped as the cache is read, so that must be over before the folder is
    // checked.
    ASSERT_TRUE(home.Run(again->Cache()->WaitReadCacheFileAsync()));
    for (auto& path : paths) EXPECT_FALSE(fs::exists(path));
}

TEST_F(WebClientTest, OfflineBeforeAnyInitialisationServesCachedCopiesWithoutARequest) {
    Publish({{"cached/a", "h1"}, {"cached/b", "h1"}, {"other", "h1"}});
    Host("cached/a", "a");
    Host("cached/b", "b");
    std::string pathA;
    {
        auto client = NewClient();
        pathA = Path(*client, "cached/a");
        Path(*client, "cached/b");
    }
    // From here on the server must see nothing, so the first client's requests are forgotten.
    server.ResetCounters();
    // Switched off before the client is made, so it never gets a configuration to compare hashes
    // with.
    reachability->SetReachable(false);
    auto client = NewClient();
    EXPECT_EQ(Path(*client, "cached/a"), pathA);
    // "other" was never fetched, so there is no copy to fall back on.
    auto missing = Get(*client, "other");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().code, core::ErrorCode::NoInternet);
    auto listed = home.Run(client->ListFilesAsync("cached/", {}));
    ASSERT_TRUE(listed);
    // Without a configuration the listing comes from the cached keys, whose order is not relied
    // upon.
    EXPECT_THAT(*listed, ::testing::UnorderedElementsAre("cached/a", "cached/b"));
    EXPECT_EQ(server.TotalRequests(), 0);
    // Fetching works from the cache, yet initialising by itself reports the lack of internet, and
    // the state shows it.
    auto initialized = home.Run(client->InitializeAsync(false, {}));
    ASSERT_FALSE(initialized);
    EXPECT_EQ(initialized.error().code, core::ErrorCode::NoInternet);
    EXPECT_EQ(client->InitState(), InitializationState::NoInternet);
    // Relies on the order of the levels: what is below Error may be logged, Error and above may
    // not.
    for (auto& line : log.Lines()) EXPECT_LT(line.level, core::LogLevel::Error) << "quietly: " << line.text;
}

// The counterpart of the test above: once a configuration is known, a copy whose hash differs from
// it is refused offline instead of being served.
TEST_F(WebClientTest, OfflineAfterInitialisationServesOnlyCurrentCopies) {
    Publish({{"current", "h1"}, {"outdated", "h1"}});
    Host("current", "c");
    Host("outdated", "o");
    {
        auto client = NewClient();
        Path(*client, "current");
        Path(*client, "outdated");
    }
    Publish({{"current", "h1"}, {"outdated", "h2"}});
    auto client = NewClient();
    // Reads the new listing while still online, so the client knows that "outdated" has moved on
    // to h2.
    ASSERT_TRUE(home.Run(client->InitializeAsync(false, {})));
    reachability->SetReachable(false);
    EXPECT_FALSE(Path(*client, "current").empty());
    auto outdated = Get(*client, "outdated");
    ASSERT_FALSE(outdated);
    EXPECT_EQ(outdated.error().code, core::ErrorCode::NoInternet);
    // That one is the first client's download.
    EXPECT_EQ(Files("outdated"), 1);
}

TEST_F(WebClientTest, AHostThatCannotBeReachedFailsTheConfigurationAndServesCachedCopies) {
    Publish({{"a", "h1"}});
    Host("a", "a");
    std::string path;
    {
        auto client = NewClient();
        path = Path(*client, "a");
    }
    // Nothing listens on this port, so the connection is refused, while the folder still holds the
    // copy made by the first client.
    auto client = NewClientAt("http://127.0.0.1:" + std::to_string(platform::testing::ClosedPort()) + "/config.json");
    EXPECT_EQ(Path(*client, "a"), path);
    EXPECT_EQ(client->InitState(), InitializationState::Failed);
    bool logged = false;
    for (auto& line : log.Lines())
        logged |= line.level == core::LogLevel::Error && line.text.starts_with("Failed to get hosting configGET ");
    EXPECT_TRUE(logged);
    // The failed configuration left the dictionary empty, so the key is not found there and its
    // cached copy is served with this warning.
    EXPECT_EQ(Warnings(log, std::string("a") + kDoesNotExist + " Init state is Failed dictionary size is 0"), 1);
}

TEST_F(WebClientTest, BrokenConfigurationsFailAndAnEmptyOneIsInitialised) {
    struct Case {
        const char* name;
        std::string document;
        InitializationState state;
    };
    // "no list" and "empty list" are kept apart: a missing FileInfos is a broken document, an
    // empty one is a valid host without files. "file base" is well-formed JSON, refused for its
    // base address.
    std::vector<Case> cases = {
        {"not json", "{\"BaseUrl\":", InitializationState::Failed},
        {"no list", R"({"BaseUrl":")" + server.Url("/files") + "\"}", InitializationState::Failed},
        {"file base", Config({{"a", "h"}}, "file:///etc"), InitializationState::Failed},
        {"hash not a string", R"({"BaseUrl":"http://x","FileInfos":[{"Key":"a","Hash":3}]})",
         InitializationState::Failed},
        {"empty list", Config({}), InitializationState::Initialized},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.Set("/c.json", c.document);
        // A new client for each case, so that every document is read from a clean state.
        auto client = NewClient("/c.json");
        // The outcome is dropped because the state checked below tells it.
        static_cast<void>(home.Run(client->InitializeAsync(false, {})));
        EXPECT_EQ(client->InitState(), c.state);
        if (c.state == InitializationState::Initialized) {
            auto listed = home.Run(client->ListFilesAsync("", {}));
            ASSERT_TRUE(listed);
            EXPECT_THAT(*listed, ::testing::IsEmpty());
        }
    }
}

// The list is read in order up to the repeat: "before" and the first "twice" are known, "after" is
// never reached, and the base address is not set. So both "before" and "after" give an empty path,
// and the warnings tell them apart.
TEST_F(WebClientTest, ARepeatedKeyFailsTheConfigurationButKeepsTheKeysBeforeIt) {
    server.Set("/config.json", Config({{"before", "h1"}, {"twice", "h1"}, {"twice", "h2"}, {"after", "h1"}}));
    Host("before", "b");
    auto client = NewClient();
    EXPECT_EQ(Path(*client, "before"), "") << "with no base address nothing is downloaded";
    EXPECT_EQ(client->InitState(), InitializationState::Failed);
    EXPECT_EQ(Files("before"), 0);
    // No warning: the key is in the dictionary although the configuration failed.
    EXPECT_EQ(Warnings(log, std::string("before") + kDoesNotExist), 0);
    EXPECT_EQ(Path(*client, "after"), "");
    EXPECT_EQ(Warnings(log, std::string("after") + kDoesNotExist), 1);
}

TEST_F(WebClientTest, KeysReachTheHostAsTheirOwnPathsHoweverTheyAreSpelled) {
    // Keys with characters that mean something else in a URL: a space, the start of a fragment,
    // the start of a query, a percent sign, letters outside ASCII and dot segments. Sent as they
    // are, some would ask for another path.
    std::vector<std::string> keys = {"with space.png", "hash#tag", "query?x=1", "100%.txt", "ünï/cödé", "../up"};
    Listing listing;
    for (auto& key : keys) listing.emplace_back(key, "h1");
    Publish(listing);
    for (auto& key : keys) Host(key, "content of " + key);
    Host("x=1", "wrong");
    // Where "../up" leads when resolved against "/files/".
    server.Set("/up", "escaped the base");
    auto client = NewClient();
    for (auto& key : keys) {
        std::string path = Path(*client, key);
        if (key == "../up") {
            // Dot segments are resolved by the HTTP layer: the request stays on the host, and the
            // key's file stays in the cache folder.
            EXPECT_EQ(fs::path(path).parent_path(), folder / "CacheFilesV2");
            continue;
        }
        // Each key has its own content, so a request that reached another key's file would show.
        EXPECT_EQ(ReadAll(path), "content of " + key) << key;
    }
}

TEST_F(WebClientTest, CancellingADripEndsTheFetchAtOnceAndLeavesNoCopy) {
    // 1 MiB in pieces of 256 bytes is 4096 pieces; at 20 ms each that takes about 80 seconds, so
    // the download cannot end by itself before it is cancelled.
    LoopbackServer::Script drip;
    drip.generatedBytes = 1024 * 1024;
    drip.dripBytes = 256;
    drip.dripInterval = 20ms;
    Publish({{"slow", "h1"}});
    Host("slow", "old copy");
    {
        auto first = NewClient();
        Path(*first, "slow");
    }
    // With a new hash the old copy is outdated, so the next fetch has to download.
    Publish({{"slow", "h2"}});
    Host("slow", drip);
    auto client = NewClient();
    std::stop_source stop;
    std::optional<core::Result<std::string>> result;
    // Spawned, not run, so that the test can cancel it midway. The callback writes to `result` by
    // reference, so `result` must live until the fetch has ended.
    core::Spawn<core::Result<std::string>>(core::LifetimeToken::Forever(),
                                           client->GetFileAsync("slow", stop.get_token()),
                                           [&](const auto& o) { result = o.Value(); });
    // Gives the download time to start, so that the stop hits a transfer and not a fetch still to
    // begin.
    home.PumpFor(200ms);
    auto stopped = Clock::now();
    stop.request_stop();
    ASSERT_TRUE(home.PumpUntil([&] { return result.has_value(); }, 5s));
    EXPECT_LT(Clock::now() - stopped, 1000ms);  // bounded: within a second even on a loaded machine
    ASSERT_FALSE(*result);
    EXPECT_EQ(result->error().code, core::ErrorCode::Cancelled);
    // The server notices the closed connection on its own, some time after the caller has its
    // answer, hence the wait.
    EXPECT_TRUE(home.PumpUntil([&] { return server.Aborted("/files/slow") == 1; }, 3s)) << "the server saw the abort";
    // The old copy under h1 is gone as well, so a cancelled update leaves the key with nothing
    // stored.
    EXPECT_EQ(home.Run(client->GetFileState("slow", {})).value(), FileState::None);
    EXPECT_EQ(ContentFiles(), 0u);
}

TEST_F(WebClientTest, ACallersTokenEndsItsWaitForAHostThatNeverAnswers) {
    // Leaves its callers without an answer, so the fetch hangs on the configuration.
    platform::testing::SilentListener silent;
    auto client = NewClientAt("http://127.0.0.1:" + std::to_string(silent.Port()) + "/config.json");
    std::stop_source stop;
    std::optional<core::Result<std::string>> result;
    core::Spawn<core::Result<std::string>>(core::LifetimeToken::Forever(), client->GetFileAsync("a", stop.get_token()),
                                           [&](const auto& o) { result = o.Value(); });
    home.PumpFor(200ms);
    stop.request_stop();
    // The wait must end through the token, as the host does nothing to end it.
    ASSERT_TRUE(home.PumpUntil([&] { return result.has_value(); }, 1s));
    EXPECT_EQ(result->error().code, core::ErrorCode::Cancelled);
    // The token ends this caller's wait only. The configuration fetch is shared by all callers and
    // is not cancelled with one of them.
    EXPECT_EQ(client->InitState(), InitializationState::Initializing) << "the shared fetch goes on";
}

TEST_F(WebClientTest, AtMostFourDownloadsRunAndTheFifthFollowsTheFirstToEnd) {
    Listing listing;
    LoopbackServer::Script held;
    held.body = "held";
    // Holds each answer back for a second, long enough for the allowed downloads to overlap.
    held.delay = 1000ms;
    for (int i = 0; i < 5; ++i) {
        listing.emplace_back("k" + std::to_string(i), "h1");
        Host("k" + std::to_string(i), held);
    }
    Publish(listing);
    auto client = NewClient();
    // Done beforehand, with the counters reset after it, so that the configuration request is in
    // neither the arrivals nor the number in flight.
    ASSERT_TRUE(home.Run(client->InitializeAsync(false, {})));
    server.ResetCounters();
    int done = 0;
    for (int i = 0; i < 5; ++i)
        core::Spawn<core::Result<std::string>>(core::LifetimeToken::Forever(),
                                               client->GetFileAsync("k" + std::to_string(i)),
                                               [&](const auto& o) { done += o.Value().has_value(); });
    ASSERT_TRUE(home.PumpUntil([&] { return done == 5; }, 10s));
    EXPECT_EQ(server.MaxInFlight(), 4);
    auto arrivals = server.Arrivals();
    auto finishes = server.Finishes();
    ASSERT_EQ(arrivals.size(), 5u);
    ASSERT_FALSE(finishes.empty());
    // Sorted so that arrivals[4] is the latest arrival and finishes[0] the earliest end. With four
    // requests at 0 s that end at about 1 s, the fifth may arrive only from 1 s on.
    std::sort(arrivals.begin(), arrivals.end());
    std::sort(finishes.begin(), finishes.end());
    EXPECT_GE(arrivals[4], finishes[0]);
    // Woken by the end of a download, not by a later poll; a loaded machine is given two seconds
    // (one was seen to fall 4 ms short with the whole suite and two builds running).
    EXPECT_LT(arrivals[4] - finishes[0], 2000ms);
}

TEST_F(WebClientTest, TenCallersOfOneOutdatedKeyShareOneDownload) {
    LoopbackServer::Script slow;
    slow.body = "shared";
    // Keeps the download open for 200 ms, so that the other callers arrive while it is running.
    slow.delay = 200ms;
    Publish({{"k", "h1"}});
    Host("k", slow);
    auto client = NewClient();
    std::vector<std::string> paths;
    // All ten are started before the queue is pumped, and each adds its path when done, an empty
    // one for an error.
    for (int i = 0; i < 10; ++i)
        core::Spawn<core::Result<std::string>>(core::LifetimeToken::Forever(), client->GetFileAsync("k"),
                                               [&](const auto& o) { paths.push_back(o.Value().value_or("")); });
    ASSERT_TRUE(home.PumpUntil([&] { return paths.size() == 10; }));
    EXPECT_EQ(Files("k"), 1);
    // One request and one path: the later callers waited for the first download and got its file.
    for (auto& path : paths) EXPECT_EQ(path, paths.front());
    EXPECT_EQ(ReadAll(paths.front()), "shared");
}

TEST_F(WebClientTest, TheStateOfAKeyIsToldWithoutWaitingForItsDownload) {
    // 64 KiB in pieces of 4096 bytes is 16 pieces; at 50 ms each the download lasts about 0.8
    // seconds, which leaves time to ask for the state meanwhile.
    LoopbackServer::Script drip;
    drip.generatedBytes = 64 * 1024;
    drip.dripBytes = 4096;
    drip.dripInterval = 50ms;
    Publish({{"dripping", "h1"}, {"listed", "h1"}});
    Host("dripping", drip);
    Host("listed", "l");
    server.Set("/unlisted.json", Config({{"listed", "h1"}}));
    auto client = NewClient();
    // Listed but not stored yet.
    EXPECT_EQ(home.Run(client->GetFileState("listed", {})).value(), FileState::None);
    Path(*client, "listed");
    EXPECT_EQ(home.Run(client->GetFileState("listed", {})).value(), FileState::Ready);
    bool finished = false;
    core::Spawn<core::Result<std::string>>(core::LifetimeToken::Forever(), client->GetFileAsync("dripping"),
                                           [&](const auto&) { finished = true; });
    // Waits until the request has reached the server, so that the download is surely under way.
    ASSERT_TRUE(home.PumpUntil([&] { return server.Requests("/files/dripping") == 1; }));
    // The pump does nothing, so the home queue is not drained: a value here means that the state
    // was told without waiting for work on that queue, and so without the download.
    auto state = core::RunUntilDone(
        client->GetFileState("dripping", {}), [] {}, 1);
    ASSERT_TRUE(state.has_value()) << "told at once";
    EXPECT_EQ(state->Value().value(), FileState::Downloading);
    // The callback writes to the local `finished`, so the fetch is seen through to its end before
    // the client is destroyed.
    ASSERT_TRUE(home.PumpUntil([&] { return finished; }));
    client.reset();
    server.Set("/config.json", Config({{"dripping", "h1"}}));
    auto other = NewClient();
    // With no listed hash to compare it with, a stored copy counts as ready, not as outdated.
    EXPECT_EQ(home.Run(other->GetFileState("listed", {})).value(), FileState::Ready)
        << "a cached key the configuration does not list";
}

TEST_F(WebClientTest, AProgressCallbackThatThrowsIsLoggedAndTheDownloadCompletes) {
    LoopbackServer::Script big;
    big.generatedBytes = 2 * 1024 * 1024;
    Publish({{"big", "h1"}});
    Host("big", big);
    auto client = NewClient();
    auto parameters = std::make_shared<GetFileParameters>("big");
    // Atomic, so the callback may run on another thread than the test's.
    std::atomic<int> calls{0};
    std::atomic<std::uint64_t> last{0};
    // Throws on each call, after noting what it was given. A total of 0 is accepted as well as the
    // real size.
    parameters->ProgressCallback = [&](std::uint64_t received, std::uint64_t total) {
        ++calls;
        last = received;
        EXPECT_TRUE(total == 0 || total == big.generatedBytes) << total;
        throw std::runtime_error("progress bar broke");
    };
    auto path = home.Run(client->GetFileAsync(parameters, {}));
    ASSERT_TRUE(path);
    EXPECT_EQ(fs::file_size(*path), big.generatedBytes);
    // More than one call shows that the first exception did not put an end to the reports.
    EXPECT_GT(calls.load(), 1);
    // The last report covers the whole 2 MiB, although every earlier one threw.
    EXPECT_EQ(last.load(), big.generatedBytes);
    EXPECT_GT(log.Count(core::LogLevel::Exception, "progress bar broke"), 0);
}

TEST_F(WebClientTest, PreprocessingRunsAfterADownloadAndOnUnlistedKeysButNotOnCurrentCopies) {
    Publish({{"bundle", "h1"}, {"gone-later", "h1"}});
    Host("bundle", "packed");
    Host("gone-later", "g");
    auto client = NewClient();
    int runs = 0;
    // Makes new parameters for each fetch, all counting into the same `runs`.
    auto parameters = [&](const std::string& key) {
        auto p = std::make_shared<GetFileParameters>(key);
        // Writes its result next to the input and returns that path. A coroutine lambda reads its
        // captures from the closure and not from its own frame, so the delegate must stay alive
        // while the task runs.
        p->Preprocess = [&runs](std::string path, std::stop_token) -> core::Task<core::Result<std::string>> {
            ++runs;
            std::string processed = path + ".unpacked";
            testing::WriteAll(processed, "unpacked " + ReadAll(path));
            co_return processed;
        };
        return p;
    };
    auto first = home.Run(client->GetFileAsync(parameters("bundle"), {}));
    ASSERT_TRUE(first);
    EXPECT_EQ(runs, 1);
    // The processed content has taken the place of the download in the cache, and the file written
    // beside it is gone.
    EXPECT_EQ(ReadAll(*first), "unpacked packed");
    EXPECT_FALSE(fs::exists(*first + ".unpacked"));
    EXPECT_EQ(home.Run(client->GetFileAsync(parameters("bundle"), {})).value(), *first);
    EXPECT_EQ(runs, 1) << "not on the cached-hit path";
    EXPECT_EQ(home.Run(client->GetFileState("bundle", {})).value(), FileState::Ready);

    // Stored as downloaded, without a delegate, so the first processing of this key is the one
    // after it leaves the listing.
    Path(*client, "gone-later");
    Publish({{"bundle", "h1"}});
    // Forced, so that the client learns that "gone-later" is no longer listed.
    ASSERT_TRUE(home.Run(client->InitializeAsync(true, {})));
    auto unlisted = home.Run(client->GetFileAsync(parameters("gone-later"), {}));
    ASSERT_TRUE(unlisted);
    EXPECT_EQ(runs, 2) << "on the cached copy of an unlisted key";
    EXPECT_EQ(ReadAll(*unlisted), "unpacked g");

    // Processes the stored copy again without a download. Its input is the earlier result, so the
    // word is added twice: "packed", "unpacked packed", "unpacked unpacked packed".
    auto reprocessed = home.Run(client->ProcessFile("bundle", parameters("bundle")->Preprocess, {}));
    EXPECT_TRUE(reprocessed.value());
    EXPECT_EQ(ReadAll(*first), "unpacked unpacked packed");
    // A key with no stored copy gives false, not an error.
    EXPECT_FALSE(home.Run(client->ProcessFile("never-stored", parameters("x")->Preprocess, {})).value());
}

// "b" is published before "a" and comes back first, so the names are not sorted. No content is
// hosted: listing needs the configuration alone.
TEST_F(WebClientTest, ListingYieldsTheConfigurationsKeysWithThePrefixInOrder) {
    Publish({{"CrossPromo/b", "1"}, {"CrossPromo/a", "1"}, {"Translations/en", "1"}});
    auto client = NewClient();
    EXPECT_THAT(home.Run(client->ListFilesAsync("CrossPromo/", {})).value(),
                ::testing::ElementsAre("CrossPromo/b", "CrossPromo/a"));
    // Every key begins with the empty prefix, so all three are listed.
    EXPECT_EQ(home.Run(client->ListFilesAsync("", {})).value().size(), 3u);
}

TEST_F(WebClientTest, DeletingTheCacheKeepsTheConfiguration) {
    Publish({{"a", "h1"}});
    Host("a", "a");
    auto client = NewClient();
    std::string path = Path(*client, "a");
    // Removes the stored files but not the listing held in memory, so the next fetch downloads at
    // once: two requests for the file in all, one for the configuration.
    ASSERT_TRUE(home.Run(client->DeleteCache()));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(client->InitState(), InitializationState::Initialized);
    EXPECT_FALSE(Path(*client, "a").empty());
    EXPECT_EQ(ConfigRequests(), 1);
    EXPECT_EQ(Files("a"), 2);
}

// Each call leaves one argument empty and the rest valid. The error's text is the name of that
// argument, and it comes from Create itself, before any request.
TEST_F(WebClientTest, MissingArgumentsAreNamed) {
    auto noUrl = WebFileClient::Create("", folder.Path(), {home.Exec(), http, reachability});
    ASSERT_FALSE(noUrl);
    EXPECT_EQ(noUrl.error(), (core::Error{core::ErrorCode::InvalidArgument, "configFileUrl"}));
    auto noFolder = WebFileClient::Create("http://x", "", {home.Exec(), http, reachability});
    ASSERT_FALSE(noFolder);
    EXPECT_EQ(noFolder.error(), (core::Error{core::ErrorCode::InvalidArgument, "cacheDirectory"}));
}

}  // namespace
}  // namespace files
