/*
 * Checks FileClientWrapper from both ends. The first test puts it over a hand-written inner client
 * that logs what it is sent, so the keys, the order of calls and the relayed events can be
 * compared exactly. The last one puts it over a real web client and a loopback server, to show the
 * prefixed key in the URL that is requested. The wrapper works on a raw pointer to the inner
 * client and takes its handler off it when destroyed, so in each test the inner client is declared
 * first and outlives the wrapper.
 */
#include "files/client/file_client_wrapper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/files/web_client_fixture.h"

namespace files {
namespace {

using testing::Home;

// Records what reaches it.
class RecordingClient final : public IFileClient {
public:
    // One entry per logged call, in order: a verb and then the argument as received, for example
    // "list CrossPromo/x".
    std::vector<std::string> calls;
    // A real event, so that its Count shows whether the wrapper's handler is still attached.
    core::Event<InitializationState> changed;

    InitStateToken AddInitStateChanged(InitStateHandler h) override { return changed.Add(std::move(h)); }
    void RemoveInitStateChanged(InitStateToken t) override { changed.Remove(t); }
    // Fixed, whatever `changed` raises. A wrapper that answered from the last event it relayed
    // would say Failed in the test below.
    InitializationState InitState() const override { return InitializationState::Initializing; }
    core::Task<core::Status> InitializeAsync(bool force, std::stop_token) override {
        calls.push_back(std::string("init ") + (force ? "force" : "plain"));
        co_return core::Ok();
    }
    using IFileClient::GetFileAsync;
    core::Task<core::Result<std::string>> GetFileAsync(GetFileParametersPtr p, std::stop_token) override {
        calls.push_back("get " + p->Key);
        // The path contains the key as received, so the prefix shows in the result as well as in
        // the log.
        co_return "/path/" + p->Key;
    }
    core::Task<core::Result<bool>> ProcessFile(std::string key, PreprocessDelegate, std::stop_token) override {
        calls.push_back("process " + key);
        co_return true;
    }
    core::Task<core::Result<FileState>> GetFileState(std::string key, std::stop_token) override {
        calls.push_back("state " + key);
        co_return FileState::Ready;
    }
    core::Task<core::Result<std::vector<std::string>>> ListFilesAsync(std::string directory, std::stop_token) override {
        calls.push_back("list " + directory);
        // Built from the directory received: "CrossPromo/x" gives "CrossPromo/x1" and
        // "CrossPromo/x2". The test can thus tell that the prefix is left on the names handed
        // back.
        co_return std::vector<std::string>{directory + "1", directory + "2"};
    }
    core::Task<core::Status> DeleteCache() override {
        calls.push_back("delete");
        co_return core::Ok();
    }
};

TEST(FileClientWrapperTest, PrefixesEveryKeyAndPassesTheRestThrough) {
    Home home;
    RecordingClient inner;
    auto wrapper = std::move(*FileClientWrapper::Create(&inner, "CrossPromo/"));
    // Held in a shared pointer so that the key can be read back after the call.
    auto parameters = std::make_shared<GetFileParameters>("game.json");
    EXPECT_EQ(home.Run(wrapper->GetFileAsync(parameters, {})).value(), "/path/CrossPromo/game.json");
    EXPECT_EQ(parameters->Key, "CrossPromo/game.json") << "rewritten in place";
    EXPECT_THAT(home.Run(wrapper->ListFilesAsync("x", {})).value(),
                ::testing::ElementsAre("CrossPromo/x1", "CrossPromo/x2"));
    static_cast<void>(home.Run(wrapper->ProcessFile("b", {}, {})));
    static_cast<void>(home.Run(wrapper->GetFileState("c", {})));
    static_cast<void>(home.Run(wrapper->InitializeAsync(true, {})));
    static_cast<void>(home.Run(wrapper->DeleteCache()));
    EXPECT_THAT(inner.calls,
                ::testing::ElementsAre("get CrossPromo/game.json", "list CrossPromo/x", "process CrossPromo/b",
                                       "state CrossPromo/c", "init force", "delete"));
    std::vector<InitializationState> seen;
    wrapper->AddInitStateChanged([&](InitializationState s) { seen.push_back(s); });
    // Raised on the inner client while the handler was added to the wrapper, so it arrives only if
    // the wrapper passes it on.
    inner.changed.Raise(InitializationState::Failed);
    EXPECT_THAT(seen, ::testing::ElementsAre(InitializationState::Failed));
    EXPECT_EQ(wrapper->InitState(), InitializationState::Initializing);
    // Destroyed early, while `inner` is still there to be asked for its handlers.
    wrapper.reset();
    EXPECT_EQ(inner.changed.Count(), 0u) << "the wrapper unsubscribes when it goes";
}

TEST(FileClientWrapperTest, AMissingClientIsNamed) {
    auto wrapper = FileClientWrapper::Create(nullptr, "x");
    ASSERT_FALSE(wrapper);
    EXPECT_EQ(wrapper.error(), (core::Error{core::ErrorCode::InvalidArgument, "client"}));
}

using WrappedWebClientTest = testing::WebClientTest;

TEST_F(WrappedWebClientTest, ThePrefixReachesTheHostsUrl) {
    Publish({{"CrossPromo/game.json", "h1"}});
    Host("CrossPromo/game.json", "the game");
    auto client = NewClient();
    auto wrapper = std::move(*FileClientWrapper::Create(client.get(), "CrossPromo/"));
    EXPECT_EQ(testing::ReadAll(Path(*wrapper, "game.json")), "the game");
    // Counts requests for "/files/CrossPromo/game.json", the prefixed address.
    EXPECT_EQ(Files("CrossPromo/game.json"), 1);
}

}  // namespace
}  // namespace files
