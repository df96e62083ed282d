/*
 * Tests the client that builds its WebFileClient only when it is first needed. They check that
 * nothing is created on disk before that, that handlers added earlier still hear the later
 * client's states, that threads racing for the first use get the same client, and that a bad
 * subfolder shows up as an error of the call that needed the client.
 */
#include "files/client/scriptable_web_file_client.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "tests/files/web_client_fixture.h"

namespace files {
namespace {

namespace fs = std::filesystem;
using ScriptableTest = testing::WebClientTest;

TEST_F(ScriptableTest, CreatesItsClientOnFirstUseAndMirrorsItsState) {
    Publish({{"a", "h1"}});
    Host("a", "alpha");
    ScriptableWebFileClient asset({server.Url("/config.json")}, folder.Path(), {home.Exec(), http, reachability});
    EXPECT_FALSE(fs::exists(folder / "WebFileClient")) << "nothing before first use";
    EXPECT_EQ(asset.Created(), nullptr);
    std::vector<InitializationState> seen;
    // Added while no inner client exists, so both states reach it only if the handler is carried
    // over to the client made by the fetch below.
    asset.AddInitStateChanged([&](InitializationState s) { seen.push_back(s); });
    EXPECT_EQ(testing::ReadAll(Path(asset, "a")), "alpha");
    EXPECT_TRUE(fs::is_directory(folder / "WebFileClient" / "CacheFilesV2"));
    EXPECT_THAT(seen, ::testing::ElementsAre(InitializationState::Initializing, InitializationState::Initialized));
    EXPECT_EQ(asset.InitState(), InitializationState::Initialized);
}

TEST_F(ScriptableTest, RacingFirstUsesCreateOneClient) {
    ScriptableWebFileClient asset({server.Url("/config.json")}, folder.Path(), {home.Exec(), http, reachability});
    std::vector<WebFileClient*> made(8, nullptr);
    std::vector<std::thread> threads;
    // Each thread writes its own element and takes `i` by value, so the vector needs no lock. It
    // is sized beforehand and does not grow.
    for (int i = 0; i < 8; ++i) threads.emplace_back([&, i] { made[i] = asset.CheckCreatedClient().value(); });
    // All are joined before `made` is read.
    for (auto& t : threads) t.join();
    ASSERT_NE(made[0], nullptr);
    for (auto* client : made) EXPECT_EQ(client, made[0]);
    EXPECT_EQ(asset.Created(), made[0]);
}

TEST_F(ScriptableTest, ASubfolderOutsideTheDataFolderIsRefused) {
    // One absolute path and one that climbs out of the folder with "..".
    for (std::string subfolder : {std::string("/tmp/elsewhere"), std::string("../up")}) {
        ScriptableWebFileClient asset({server.Url("/config.json"), subfolder}, folder.Path(),
                                      {home.Exec(), http, reachability});
        // Constructing the object reports nothing; the refusal comes from the first fetch.
        auto result = Get(asset, "a");
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error().code, core::ErrorCode::InvalidArgument);
    }
}

}  // namespace
}  // namespace files
