/*
 * Provides the fixture shared by the client tests: a loopback server, a temporary cache folder, a
 * home queue with workers, a captured log and a reachability switch. A test publishes a listing of
 * keys and hashes, hosts the contents, makes a client and fetches through it. Clients made in one
 * test share the folder, so destroying one and making another plays a restart with the cache kept.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/log.h"
#include "files/client/web_file_client.h"
#include "platform/http/http_client.h"
#include "platform/reachability/settable_internet_reachability.h"
#include "tests/files/files_harness.h"
#include "tests/platform/loopback_server.h"

namespace files::testing {

// A web file client over a real loopback host: the hosting configuration at "/config.json" and
// the files under "/files/".
class WebClientTest : public ::testing::Test {
protected:
    using Listing = std::vector<std::pair<std::string, std::string>>;

    // Builds the hosting configuration, with the server's "/files" as the base unless another is
    // given. {{"a", "h1"}} gives a FileInfos list of [{"Key":"a","Hash":"h1"}]. Keys and hashes
    // are put in unescaped, so they must not contain quotes or backslashes.
    std::string Config(const Listing& files, const std::string& base = "") const {
        std::string json = R"({"BaseUrl":")" + (base.empty() ? server.Url("/files") : base) + R"(","FileInfos":[)";
        for (std::size_t i = 0; i < files.size(); ++i)
            json += (i ? "," : "") + std::string(R"({"Key":")") + files[i].first + R"(","Hash":")" + files[i].second +
                    "\"}";
        return json + "]}";
    }
    // Replaces the document on the server only. A client that has already read its configuration
    // keeps the old listing until it is initialised again by force.
    void Publish(const Listing& files) { server.Set("/config.json", Config(files)); }
    void Host(const std::string& key, std::string content) { server.Set("/files/" + key, std::move(content)); }
    void Host(const std::string& key, platform::testing::LoopbackServer::Script script) {
        server.Set("/files/" + key, std::move(script));
    }

    std::unique_ptr<WebFileClient> NewClient(std::string configPath = "/config.json") {
        auto client = WebFileClient::Create(server.Url(configPath), folder.Path(), {home.Exec(), http, reachability});
        EXPECT_TRUE(client) << client.error();
        return std::move(*client);
    }
    std::unique_ptr<WebFileClient> NewClientAt(const std::string& url) {
        auto client = WebFileClient::Create(url, folder.Path(), {home.Exec(), http, reachability});
        return std::move(*client);
    }
    core::Result<std::string> Get(IFileClient& client, const std::string& key, std::stop_token token = {}) {
        return home.Run(client.GetFileAsync(key, token));
    }
    // Returns an empty string both for an error and for a fetch that succeeds with an empty path,
    // but only the error fails the test. Comparing the result with "" therefore checks for the
    // second case.
    std::string Path(IFileClient& client, const std::string& key) {
        auto path = Get(client, key);
        EXPECT_TRUE(path) << key << ": " << path.error();
        return path ? *path : std::string();
    }
    int Files(const std::string& key) const { return server.Requests("/files/" + key); }
    int ConfigRequests() const { return server.Requests("/config.json"); }
    // Counts the entries of the cache folder other than the index, CacheFile.json; the comparison
    // adds 1 or 0.
    std::size_t ContentFiles() const {
        std::size_t count = 0;
        for (auto& item : std::filesystem::directory_iterator(folder / "CacheFilesV2"))
            count += item.path().filename() != "CacheFile.json";
        return count;
    }

    platform::testing::LoopbackServer server;
    TempFolder folder;
    Home home;
    core::CapturingLogSink log{10000};
    // Starts out reachable; a test switches it off to go offline, and clients that exist already
    // see the change.
    std::shared_ptr<platform::SettableInternetReachability> reachability =
        std::make_shared<platform::SettableInternetReachability>(true);
    std::shared_ptr<platform::http::HttpClient> http = platform::http::HttpClient::MakeShared();
};

}  // namespace files::testing
