/*
 * Checks which addresses may be opened and how they reach the program that opens them.
 * CheckOpenableUrl is tried on its own first, then through DesktopUrlOpener and
 * RecordingUrlOpener, which both refuse what it refuses. For the desktop opener, the fixture
 * writes a small shell script that saves its arguments to a file, and the tests read that file
 * back. The script runs on after Open returns, so the tests have to wait before they look for its
 * output.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/system/desktop_url_opener.h"
#include "platform/system/recording_url_opener.h"
#include "platform/system/url_check.h"
#include "tests/platform/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(OpenableUrl, OnlyWellFormedWebAndStoreAddressesPass) {
    // Shell syntax such as $(...) and single quotes passes the check, so an opener must hand the
    // address over without a shell. The scheme may be in capitals, and a web address needs no
    // path.
    for (const char* good :
         {"https://www.nestling-games.example/contact/", "http://a.example/x?y=1&z=%20#top", "HTTPS://A.EXAMPLE",
          "market://details?id=com.example.game", "https://a.example/$(touch%20x);'quoted'"})
        EXPECT_TRUE(CheckOpenableUrl(good)) << good;
    // A web address needs a host, a percent sign needs two hex digits after it, and spaces, double
    // quotes, backslashes, control characters and bytes outside ASCII are refused.
    for (const char* bad :
         {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://a.example", "https://", "https:///path",
          "http://a.example/with space", "https://a.example/\"q\"", "https://a.example/\nnext", "https://a.example/%zz",
          "https://a.example/%2", "-https://a.example", "market:", "https://a.example/\xc3\xa9",
          "https://a.example/back\\slash"})
        EXPECT_FALSE(CheckOpenableUrl(bad)) << bad;
    // Only the length is wrong here: 18 characters of valid address and 2100 letters make 2118.
    EXPECT_FALSE(CheckOpenableUrl("https://a.example/" + std::string(2100, 'a')));
}

// A stand-in for the desktop's opener that writes the arguments it was given, one to a line.
class DesktopOpener : public ::testing::Test {
protected:
    void SetUp() override {
        script = folder / "opener";
        args = folder / "args";
        // The script writes to args.part and then renames it, so once args exists its content is
        // complete. The temporary stream closes at the end of this statement, before the script
        // can be started.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << (folder / "args.part").string() << "'\nmv '"
                              << (folder / "args.part").string() << "' '" << args.string() << "'\n";
        fs::permissions(script, fs::perms::owner_all);
    }
    // The opener runs on after Open returns; a second is plenty for it to finish.
    std::string WrittenArgs() {
        // Polls up to 100 times, 10 ms apart. If the file never appears the result is an empty
        // string, which fails the caller's comparison.
        for (int i = 0; i < 100 && !fs::exists(args); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(args);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    testing::TempFolder folder;
    fs::path script, args;
};

TEST_F(DesktopOpener, TheAddressReachesTheOpenerAsOneArgumentThatNoShellReads) {
    DesktopUrlOpener opener(script.string());
    // If a shell read this address, the touch command would leave a file named pwned in the
    // folder. The space is written as %20 because the check refuses a plain one.
    const std::string url = "https://a.example/$(touch%20" + (folder / "pwned").string() + ");x='1'&y=1";
    ASSERT_TRUE(CheckOpenableUrl(url)) << "the test needs an address that passes the check";
    auto opened = opener.Open(url);
    ASSERT_TRUE(opened) << opened.error();
    EXPECT_EQ(WrittenArgs(), url + "\n");
    EXPECT_FALSE(fs::exists(folder / "pwned"));
}

TEST_F(DesktopOpener, AnAddressThatFailsTheCheckNeverStartsTheOpener) {
    DesktopUrlOpener opener(script.string());
    auto opened = opener.Open("file:///etc/passwd");
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error().code, core::ErrorCode::InvalidArgument);
    // A wrongly started script would need a moment to write its file, so looking at once could
    // miss it.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(fs::exists(args));
}

TEST_F(DesktopOpener, AMissingOrUnstartableOpenerIsUnavailable) {
    DesktopUrlOpener missing((folder / "nothing-here").string());
    auto opened = missing.Open("https://a.example/");
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error().code, core::ErrorCode::Unavailable);

    // The file may be executed and begins like an ELF binary, but the system cannot load it. The
    // literal is split because the E would otherwise be read as part of the hex escape.
    std::ofstream(folder / "not-a-program") << "\x7f"
                                               "ELF garbage";
    fs::permissions(folder / "not-a-program", fs::perms::owner_all);
    DesktopUrlOpener broken((folder / "not-a-program").string());
    opened = broken.Open("https://a.example/");
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error().code, core::ErrorCode::Unavailable);
}

TEST(RecordingOpener, KeepsWhatPassesTheSameCheck) {
    RecordingUrlOpener opener;
    EXPECT_TRUE(opener.Open("market://details?id=com.example.game"));
    EXPECT_FALSE(opener.Open("javascript:alert(1)"));
    EXPECT_THAT(opener.opened, ::testing::ElementsAre("market://details?id=com.example.game"));
}

}  // namespace
}  // namespace platform
