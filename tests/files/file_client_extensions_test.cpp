/*
 * Tests the helpers that turn a file client's key into a JSON object, a texture or a bundle, and
 * the awaitables that move a task between threads. A load first gets the path for its key, then
 * reads and converts the file. The outcomes are kept apart throughout: an error for a cancelled
 * load or an empty key, an empty optional for a key without a file, and a value otherwise. Broken
 * content differs by kind, as JSON gives none with a log line while a picture gives a blank
 * texture.
 */
#include "files/client/file_client_extensions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

#include <thread>

#include "core/log.h"
#include "files/async/async_operation.h"
#include "files/async/hop_to_thread_pool_awaitable.h"
#include "files/client/directory_file_client.h"
#include "tests/files/files_harness.h"

namespace files {
namespace {

namespace fs = std::filesystem;
namespace json = platform::json;
using testing::Home;
using testing::TempFolder;
using testing::WriteAll;

struct Game {
    std::string name;
    int rank = 0;
};

class ExtensionsTest : public ::testing::Test {
protected:
    // Records the thread it parsed on.
    auto GameReader() {
        // Stops at the first member that fails and passes on its error, which carries the JSON
        // path. parsedOn is written on the parsing thread and read by the tests only after the
        // load has finished.
        return [this](const json::Json& value) -> core::Result<Game> {
            parsedOn = std::this_thread::get_id();
            auto name = json::ReadMember(value, "name", json::ReadString);
            if (!name) return core::Fail(name.error());
            auto rank = json::ReadMember(value, "rank", json::ReadInt32);
            if (!rank) return core::Fail(rank.error());
            return Game{*name, *rank};
        };
    }
    core::Result<std::optional<Game>> Load(const std::string& key, bool trySync = false, std::stop_token token = {}) {
        return home.Run(LoadObjectFromJsonAsync(client, key, token, trySync, home.Exec(), GameReader()));
    }

    TempFolder folder;
    Home home;
    DirectoryFileClient client{folder.Path(), home.Exec()};
    core::CapturingLogSink log;
    std::thread::id parsedOn;
};

// Puts the byte order mark first and widens each character with a zero byte. The letter A becomes
// 00 41 in big endian and 41 00 in little endian. This works for ASCII input only.
std::string Utf16(const std::string& ascii, bool bigEndian) {
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char c : ascii) {
        if (bigEndian) out.push_back('\0');
        out.push_back(c);
        if (!bigEndian) out.push_back('\0');
    }
    return out;
}

TEST_F(ExtensionsTest, JsonIsReadInEveryEncodingOffTheMainThread) {
    std::string document = R"({"name":"Bunny","rank":3})";
    WriteAll(folder / "plain.json", document);
    WriteAll(folder / "bom.json", "\xEF\xBB\xBF" + document);
    WriteAll(folder / "le.json", Utf16(document, false));
    WriteAll(folder / "be.json", Utf16(document, true));
    for (const char* key : {"plain.json", "bom.json", "le.json", "be.json"}) {
        SCOPED_TRACE(key);
        auto game = Load(key);
        ASSERT_TRUE(game && *game) << (game ? "none" : game.error().Text());
        EXPECT_EQ((*game)->name, "Bunny");
        EXPECT_EQ((*game)->rank, 3);
        EXPECT_NE(parsedOn, std::this_thread::get_id());
    }
    ASSERT_TRUE(Load("plain.json", true).value());
    EXPECT_EQ(parsedOn, std::this_thread::get_id()) << "trySync parses on the caller's thread";
}

TEST_F(ExtensionsTest, ADocumentThatDoesNotParseIsLoggedAndNone) {
    WriteAll(folder / "text.json", "this is not json");
    // An existing file without content counts as a document that fails to parse, not as an absent
    // one.
    WriteAll(folder / "empty.json", "");
    WriteAll(folder / "mismatch.json", R"({"name":"Bunny","rank":"three"})");
    for (const char* key : {"text.json", "empty.json", "mismatch.json"}) {
        SCOPED_TRACE(key);
        log.Clear();
        auto game = Load(key);
        ASSERT_TRUE(game);
        EXPECT_FALSE(game->has_value());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_THAT(log.Lines()[0].text,
                    ::testing::StartsWith(std::string("Failed to parse json at location:") + key + " value: "));
    }
    // The log is cleared in each pass, so this line belongs to the last key, mismatch.json. The
    // message has to name the member that did not fit.
    EXPECT_THAT(log.Lines()[0].text, ::testing::HasSubstr("exception : $.rank: expected a 32-bit integer"));
    auto missing = Load("not-there.json");
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->has_value());
}

TEST_F(ExtensionsTest, ACancelledLoadIsCancelledNotNone) {
    WriteAll(folder / "plain.json", R"({"name":"Bunny","rank":3})");
    std::stop_source stop;
    // The stop is set before the load begins and the file is valid, so only the token can be the
    // reason for failing.
    stop.request_stop();
    auto game = Load("plain.json", false, stop.get_token());
    ASSERT_FALSE(game);
    EXPECT_EQ(game.error().code, core::ErrorCode::Cancelled);
}

TEST_F(ExtensionsTest, TexturesTakeThePicturesSizeAndABrokenOneStaysBlank) {
    // 3 by 5 pixels with 4 channels, 60 bytes in all.
    std::vector<std::uint8_t> pixels(3 * 5 * 4, 200);
    // The picture writer may deliver its output in several pieces, so each call appends. A lambda
    // without captures is required here to convert to a plain function pointer.
    auto sink = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<char*>(data), static_cast<std::size_t>(size));
    };
    std::string png, jpeg;
    // The last argument is the row length, 3 * 4 = 12 bytes. The JPEG call has no such argument,
    // and its 90 is the quality.
    stbi_write_png_to_func(sink, &png, 3, 5, 4, pixels.data(), 3 * 4);
    stbi_write_jpg_to_func(sink, &jpeg, 3, 5, 4, pixels.data(), 90);
    WriteAll(folder / "icon.png", png);
    WriteAll(folder / "photo.jpg", jpeg);
    WriteAll(folder / "cut.png", png.substr(0, png.size() / 2));
    WriteAll(folder / "empty.png", "");
    for (const char* key : {"icon.png", "photo.jpg"}) {
        auto texture = home.Run(CreateTextureFromKeyAsync(client, key, true, {}, home.Exec()));
        ASSERT_TRUE(texture && *texture) << key;
        EXPECT_EQ((*texture)->width, 3);
        EXPECT_EQ((*texture)->height, 5);
        // JPEG has no alpha channel, yet it must also come out with four bytes for each pixel.
        EXPECT_EQ((*texture)->rgba.size(), 3u * 5 * 4);
        // The flag passed as true in the call comes back as a texture that is not readable.
        EXPECT_FALSE((*texture)->readable);
    }
    // A file that exists but cannot be decoded still yields a texture, left at its 2 by 2 starting
    // size. Only a key without a file gives none.
    for (const char* key : {"cut.png", "empty.png"}) {
        auto texture = home.Run(CreateTextureFromKeyAsync(client, key, false, {}, home.Exec()));
        ASSERT_TRUE(texture && *texture) << key;
        EXPECT_EQ((*texture)->width, 2) << key;
        EXPECT_EQ((*texture)->height, 2) << key;
    }
    EXPECT_FALSE(home.Run(CreateTextureFromKeyAsync(client, "none.png", false, {}, home.Exec())).value().has_value());
    auto noKey = home.Run(CreateTextureFromKeyAsync(client, "", false, {}, home.Exec()));
    EXPECT_EQ(noKey.error(), (core::Error{core::ErrorCode::InvalidArgument, "key"}));
}

TEST_F(ExtensionsTest, APictureLargerThanTheLimitIsRefusedBeforeDecoding) {
    // A PNG header that announces 100000 x 100000 pixels.
    std::vector<std::uint8_t> pixels(4, 255);
    std::string png;
    stbi_write_png_to_func(
        [](void* c, void* d, int n) { static_cast<std::string*>(c)->append(static_cast<char*>(d), n); }, &png, 1, 1, 4,
        pixels.data(), 4);
    // Width and height are big endian numbers at offsets 16 and 20, after the 8 byte signature and
    // the 8 bytes of chunk length and type. The bytes 00 01 86 A0 make 65536 + 34464 = 100000. At
    // four bytes a pixel that would be 40 GB, so the size must be checked before memory is
    // reserved.
    for (int at : {16, 20}) {
        png[at] = 0;
        png[at + 1] = 1;
        png[at + 2] = static_cast<char>(0x86);
        png[at + 3] = static_cast<char>(0xA0);
    }
    Texture texture;
    EXPECT_FALSE(LoadImage(texture, png));
    EXPECT_EQ(texture.width, 2);
}

TEST_F(ExtensionsTest, BundlesAreLoadedFromThePathAndNamedAfterTheKey) {
    WriteAll(folder / "views/promo.bundle", "bundle bytes");
    struct Bundle {
        std::string name;
        std::string bytes;
    };
    // A stand-alone loader over a local type shows that the load depends only on the loader's
    // signature. Name and bytes come back unchanged, so the test sees which key and path were
    // passed.
    BundleLoader<Bundle> load = [](std::string path, std::string name,
                                   std::stop_token token) -> core::Task<core::Result<std::optional<Bundle>>> {
        if (token.stop_requested()) co_return core::Fail(core::ErrorCode::Cancelled, "bundle");
        co_return std::optional<Bundle>(Bundle{name, testing::ReadAll(path)});
    };
    auto bundle = home.Run(LoadBundleFromKeyAsync(client, "views/promo.bundle", {}, load));
    ASSERT_TRUE(bundle && *bundle);
    EXPECT_EQ((*bundle)->name, "views/promo.bundle");
    EXPECT_EQ((*bundle)->bytes, "bundle bytes");
    EXPECT_FALSE(home.Run(LoadBundleFromKeyAsync(client, "views/none.bundle", {}, load)).value().has_value());
    EXPECT_EQ(home.Run(LoadBundleFromKeyAsync(client, "", {}, load)).error().Text(), "key");
}

TEST(AwaitablesTest, AHopRunsOnAWorkerAndAnOperationResumesOnTheMainThread) {
    Home home;
    // The poster ties the operation to the main queue, so a waiting task resumes there whichever
    // thread completes it.
    auto operation = std::make_shared<AsyncOperation>(home.queue.GetPoster());
    std::thread::id hopped, resumed;
    // The coroutine uses the captures through the lambda object, so task must live until the
    // coroutine has finished.
    auto task = [&]() -> core::Task<> {
        co_await HopToThreadPoolAwaitable(home.pool);
        hopped = std::this_thread::get_id();
        co_await GetAwaiter(operation);
        resumed = std::this_thread::get_id();
        // Awaiting no operation must complete by itself, or done would never be set.
        co_await GetAwaiter(nullptr);
    };
    bool done = false;
    core::Spawn(core::LifetimeToken::Forever(), task(), [&](const core::Outcome<void>&) { done = true; });
    // Gives the task time to reach the operation. It must stay there, as nothing has completed the
    // operation yet.
    home.PumpFor(std::chrono::milliseconds(50));
    EXPECT_FALSE(done);
    std::thread([&] { operation->Complete(); }).join();
    ASSERT_TRUE(home.PumpUntil([&] { return done; }));
    EXPECT_NE(hopped, std::this_thread::get_id());
    EXPECT_EQ(resumed, std::this_thread::get_id());
}

}  // namespace
}  // namespace files
