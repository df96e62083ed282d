/*
 * Drives HttpClient against a LoopbackServer and checks both what its callbacks deliver and what
 * the server saw. A test gives the server a response or script per path, starts a GET, then blocks
 * until the completion callback fulfils a promise. Most tests do this through Fetch, whose
 * callbacks collect fragments, statuses and progress into its own members; its address must
 * therefore stay valid until the transfer has ended. Body and progress are compared after that
 * end, while the server's request, connection and abort counts show how the transport was used.
 */
#include "platform/http/http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/loopback_server.h"

namespace platform::http {
namespace {

using platform::testing::LoopbackServer;
using Clock = std::chrono::steady_clock;

// One GET, its body and progress as they arrived, and how it ended.
struct Fetch {
    // Guards body, statuses and progress while callbacks write them. The tests read them without
    // the lock once the future is ready, when no further callback is expected.
    std::mutex mutex;
    std::string body;
    std::vector<long> statuses;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> progress;
    std::promise<core::Result<HttpResponse>> done;
    // Must stay below done: members are initialised in declaration order, and this initialiser
    // calls done.get_future(), which is allowed once per promise.
    std::future<core::Result<HttpResponse>> result = done.get_future();

    // The three callbacks capture this, so the Fetch must outlive the transfer. Use one Fetch per
    // transfer: a second completion would call set_value on a fulfilled promise, which throws.
    HttpClient::TransferId Start(HttpClient& client, const std::string& url, bool keepAlive = true) {
        HttpGet get;
        get.url = url;
        get.keepAlive = keepAlive;
        get.onBody = [this](long status, std::string_view fragment) {
            std::lock_guard lock(mutex);
            // One status is stored per fragment, so a test can see which status came with the
            // first bytes.
            statuses.push_back(status);
            body.append(fragment);
            return true;
        };
        get.onProgress = [this](std::uint64_t received, std::uint64_t total) {
            std::lock_guard lock(mutex);
            progress.emplace_back(received, total);
        };
        return client.Start(std::move(get), [this](core::Result<HttpResponse> r) { done.set_value(std::move(r)); });
    }
    core::Result<HttpResponse> Wait() {
        // The wait is bounded, so a stuck transfer becomes an error instead of a hanging test. No
        // test here expects Internal, so a timeout also fails those that want some other error.
        if (result.wait_for(std::chrono::seconds(20)) != std::future_status::ready)
            return core::Fail(core::ErrorCode::Internal, "the transfer never ended");
        // get() empties the future, so Wait works once per Fetch.
        return result.get();
    }
};

// Builds the expected body by byte offset from the server class's own PatternByte, so one
// comparison covers both length and content.
std::string Pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = LoopbackServer::PatternByte(i);
    return bytes;
}

TEST(HttpClientTest, StreamsTheBodyInOrderWithProgressOverOneKeptAliveConnection) {
    LoopbackServer server;
    LoopbackServer::Script script;
    // Comes to 3145745 bytes, an odd number, so the body can't end on an even block boundary.
    script.generatedBytes = 3 * 1024 * 1024 + 17;
    server.Set("/big.bin", script);
    HttpClient client;
    for (int i = 0; i < 3; ++i) {
        Fetch fetch;
        fetch.Start(client, server.Url("/big.bin"));
        auto response = fetch.Wait();
        ASSERT_TRUE(response) << response.error();
        EXPECT_EQ(response->status, 200);
        EXPECT_EQ(response->bytes, script.generatedBytes);
        EXPECT_EQ(fetch.body, Pattern(script.generatedBytes));
        ASSERT_FALSE(fetch.progress.empty());
        // The last report must be complete: received and total both 3145745.
        EXPECT_EQ(fetch.progress.back(), std::make_pair(script.generatedBytes, script.generatedBytes));
        // Strictly less, so a report that repeats the previous count fails as well as one that
        // goes back.
        for (std::size_t p = 1; p < fetch.progress.size(); ++p)
            EXPECT_LT(fetch.progress[p - 1].first, fetch.progress[p].first);
    }
    // Three requests over one connection prove reuse; either count alone would not.
    EXPECT_EQ(server.Requests("/big.bin"), 3);
    EXPECT_EQ(server.Connections(), 1);
}

TEST(HttpClientTest, WithoutKeepAliveEachRequestHasItsOwnConnection) {
    LoopbackServer server;
    server.Set("/a", "hello");
    HttpClient client;
    for (int i = 0; i < 3; ++i) {
        Fetch fetch;
        fetch.Start(client, server.Url("/a"), false);
        ASSERT_TRUE(fetch.Wait());
    }
    EXPECT_EQ(server.Connections(), 3);
}

TEST(HttpClientTest, AFailureStatusIsAResponseWhoseBodyCarriesItsStatus) {
    LoopbackServer server;
    server.Set("/missing", "no such file", 404);
    server.Set("/broken", "oops", 500);
    HttpClient client;
    for (auto [path, status] : {std::pair{"/missing", 404}, std::pair{"/broken", 500}}) {
        Fetch fetch;
        fetch.Start(client, server.Url(path));
        auto response = fetch.Wait();
        // A 404 or 500 still yields a value, because the exchange itself worked. The error side of
        // the result is kept for transfers that did not complete.
        ASSERT_TRUE(response) << response.error();
        EXPECT_EQ(response->status, status);
        EXPECT_FALSE(response->IsSuccess());
        ASSERT_FALSE(fetch.statuses.empty());
        // The reader learns the status with the first fragment, so it can tell an error page from
        // the wanted content before the transfer ends.
        EXPECT_EQ(fetch.statuses.front(), status);
    }
}

TEST(HttpClientTest, FollowsRedirectsOnTheWebButNeverToAnotherScheme) {
    LoopbackServer server;
    server.Set("/target", "the target");
    LoopbackServer::Script toTarget;
    toTarget.status = 302;
    toTarget.location = server.Url("/target");
    server.Set("/moved", toTarget);
    LoopbackServer::Script toFile;
    toFile.status = 302;
    // The first hop is ordinary HTTP, so this URL passes any check made at the start and has to be
    // refused when the redirect is followed.
    toFile.location = "file:///etc/hostname";
    server.Set("/to-file", toFile);
    HttpClient client;

    Fetch followed;
    followed.Start(client, server.Url("/moved"));
    auto response = followed.Wait();
    ASSERT_TRUE(response) << response.error();
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(followed.body, "the target");

    struct Case {
        std::string url;
        core::ErrorCode code;
    };
    // The first three URLs are refused for what they are, the last for where it leads; the caller
    // gets InvalidArgument either way.
    for (const Case& c : {Case{"file:///etc/hostname", core::ErrorCode::InvalidArgument},
                          Case{"ftp://127.0.0.1/x", core::ErrorCode::InvalidArgument},
                          Case{"/no/scheme", core::ErrorCode::InvalidArgument},
                          Case{server.Url("/to-file"), core::ErrorCode::InvalidArgument}}) {
        Fetch refused;
        refused.Start(client, c.url);
        auto result = refused.Wait();
        ASSERT_FALSE(result) << c.url;
        EXPECT_EQ(result.error().code, c.code) << c.url << ": " << result.error();
        // A line break stands in for file content here; an empty body passes.
        EXPECT_EQ(refused.body.find("\n"), std::string::npos) << "no local file may be read: " << c.url;
    }
}

TEST(HttpClientTest, AbortEndsADripWithCancelledAtOnceAndTheServerSeesTheConnectionGo) {
    LoopbackServer server;
    LoopbackServer::Script drip;
    drip.generatedBytes = 1024 * 1024;
    // At 512 bytes every 20 ms, 1 MiB takes 2048 pieces or about 41 seconds, so the transfer can't
    // finish by itself before the abort or within Wait's 20 seconds.
    drip.dripBytes = 512;
    drip.dripInterval = std::chrono::milliseconds(20);
    server.Set("/drip", drip);
    HttpClient client;
    Fetch fetch;
    auto id = fetch.Start(client, server.Url("/drip"));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Taken before Abort, so the measured latency includes the call itself.
    auto aborted = Clock::now();
    client.Abort(id);
    auto result = fetch.Wait();
    auto latency = Clock::now() - aborted;
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().code, core::ErrorCode::Cancelled);
    EXPECT_LT(latency, std::chrono::seconds(1));
    // The server notices the closed connection in its own time, so its counter is polled for up to
    // five seconds instead of being checked at once.
    for (auto until = Clock::now() + std::chrono::seconds(5); server.Aborted("/drip") == 0 && Clock::now() < until;)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(server.Aborted("/drip"), 1);
}

TEST(HttpClientTest, TransportFailuresEndTheTransferWithAnError) {
    LoopbackServer server;
    LoopbackServer::Script truncated;
    truncated.generatedBytes = 1024 * 1024;
    // Cuts the connection after 102400 of 1048576 bytes, in the middle of the body.
    truncated.closeAfter = 100 * 1024;
    server.Set("/truncated", truncated);
    platform::testing::SilentListener silent;
    HttpOptions quick;
    // Shortens the stall limit to one second, so that the silent listener's case ends well inside
    // Wait's 20 seconds.
    quick.lowSpeedTime = std::chrono::seconds(1);
    HttpClient client(quick);

    // Three ways to fail: cut off mid-body, nobody listening, and a listener that stays silent.
    // One client serves all three, so a failed transfer must not spoil the next.
    for (const std::string& url :
         {server.Url("/truncated"), "http://127.0.0.1:" + std::to_string(platform::testing::ClosedPort()) + "/x",
          "http://127.0.0.1:" + std::to_string(silent.Port()) + "/x"}) {
        Fetch fetch;
        fetch.Start(client, url);
        auto result = fetch.Wait();
        ASSERT_FALSE(result) << url;
        EXPECT_EQ(result.error().code, core::ErrorCode::Unavailable) << result.error();
    }
}

TEST(HttpClientTest, ABodyRefusedByItsReaderEndsTheTransferWithIo) {
    LoopbackServer server;
    LoopbackServer::Script big;
    big.generatedBytes = 2 * 1024 * 1024;
    server.Set("/big", big);
    HttpClient client;
    // Uses its own promise because Fetch's onBody accepts every fragment, and this test needs a
    // reader that refuses.
    std::promise<core::Result<HttpResponse>> done;
    HttpGet get;
    get.url = server.Url("/big");
    get.onBody = [](long, std::string_view) { return false; };
    client.Start(std::move(get), [&](core::Result<HttpResponse> r) { done.set_value(std::move(r)); });
    auto result = done.get_future().get();
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().code, core::ErrorCode::Io);
}

TEST(HttpClientTest, DestroyingTheClientAbortsWhatIsRunning) {
    LoopbackServer server;
    LoopbackServer::Script slow;
    slow.generatedBytes = 1024 * 1024;
    // 100 bytes every 50 ms would need almost nine minutes for 1 MiB, so the transfer is still
    // running when the client goes out of scope.
    slow.dripBytes = 100;
    slow.dripInterval = std::chrono::milliseconds(50);
    server.Set("/slow", slow);
    // Declared outside the client's block because the client's destructor ends the transfer, and
    // that completion writes into this object.
    Fetch fetch;
    {
        HttpClient client;
        fetch.Start(client, server.Url("/slow"));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // A zero wait: the completion must have been delivered before the destructor returned, not
    // soon afterwards.
    ASSERT_EQ(fetch.result.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    auto result = fetch.result.get();
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().code, core::ErrorCode::Cancelled);
}

}  // namespace
}  // namespace platform::http
