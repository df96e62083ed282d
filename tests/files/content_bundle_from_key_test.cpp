// The file client's bundle load over the engine's content bundle: the loader the consumers pass.
#include <gtest/gtest.h>

#include "core/log.h"
#include "engine/view/content_bundle_loader.h"
#include "files/client/directory_file_client.h"
#include "files/client/file_client_extensions.h"
#include "tests/engine/view/zip_bytes.h"
#include "tests/files/files_harness.h"

namespace files {
namespace {

using engine::view::ContentBundle;
using testing::Home;
using testing::TempFolder;
using testing::WriteAll;

// The engine's loader runs here over real files in a temporary folder. Member order matters:
// client takes home.Exec() in its initialiser, so home is declared before it and destroyed after
// it.
class BundleFromKeyTest : public ::testing::Test {
protected:
    // The lambda captures the fixture and borrows its pool and queue, so a load has to end within
    // the test. onLoad runs once the key has become a path and before the engine starts loading,
    // which lets a test act between the two.
    BundleLoader<ContentBundle> Loader() {
        return [this](std::string path, std::string name, std::stop_token token) {
            if (onLoad) onLoad();
            return engine::view::LoadContentBundleAsync(std::move(path), std::move(name), std::move(token), home.pool,
                                                        home.queue.GetPoster());
        };
    }
    core::Result<std::optional<ContentBundle>> Load(const std::string& key, std::stop_token token = {}) {
        return home.Run(LoadBundleFromKeyAsync(client, key, token, Loader()));
    }

    TempFolder folder;
    Home home;
    DirectoryFileClient client{folder.Path(), home.Exec()};
    core::CapturingLogSink log;
    std::function<void()> onLoad;
};

TEST_F(BundleFromKeyTest, ABundleIsLoadedAndNamedAfterItsKey) {
    WriteAll(folder / "views/promo.bundle",
             engine::view::testing::StoredZip({{"banner.json", R"({"name":"Banner"})"}, {"a.png", "png"}}));
    auto bundle = Load("views/promo.bundle");
    ASSERT_TRUE(bundle && *bundle) << (bundle ? "none" : bundle.error().Text());
    EXPECT_EQ((*bundle)->Name(), "views/promo.bundle");
    EXPECT_EQ((*bundle)->ReadTemplate("banner.json").value()["name"], "Banner");
    EXPECT_EQ((*bundle)->Read("a.png").value(), "png");
}

TEST_F(BundleFromKeyTest, AFileThatIsNoBundleAndAMissingKeyYieldNone) {
    // The file exists but is no archive: the Result succeeds, the optional stays empty and the log
    // names the bundle. A key without a file gives an empty optional too.
    WriteAll(folder / "views/text.bundle", "not an archive");
    auto bundle = Load("views/text.bundle");
    ASSERT_TRUE(bundle);
    EXPECT_FALSE(bundle->has_value());
    EXPECT_TRUE(log.Contains("Bundle views/text.bundle is not loadable"));
    EXPECT_FALSE(Load("views/none.bundle").value().has_value());
}

TEST_F(BundleFromKeyTest, AStopDuringTheLoadIsCancelled) {
    WriteAll(folder / "views/promo.bundle", engine::view::testing::StoredZip({{"banner.json", "{}"}}));
    std::stop_source stop;
    // The stop comes after the path is found, so the engine's loader receives a token that is
    // already stopped. The outcome must be the Cancelled error, since an empty optional would read
    // as a bundle that does not exist.
    onLoad = [&] { stop.request_stop(); };
    auto bundle = Load("views/promo.bundle", stop.get_token());
    ASSERT_FALSE(bundle);
    EXPECT_EQ(bundle.error().code, core::ErrorCode::Cancelled);
}

}  // namespace
}  // namespace files
