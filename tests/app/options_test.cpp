/*
 * Runs the command-line parser on argument lists and checks what a screen size fills in and how a
 * malformed one is reported.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::optional<app::Options> Parse(std::vector<const char*> args, std::string& error) {
    // The parser is handed a program name in slot 0, as a real argv has, so one goes in front of
    // the test's own arguments.
    args.insert(args.begin(), "nestling");
    return app::ParseOptions(static_cast<int>(args.size()), args.data(), error);
}

TEST(OptionsTest, ScreenSizeGivesTheWholeScreenAsSafeArea) {
    std::string error;
    auto o = Parse({"--headless", "--screen", "1536x2048"}, error);
    ASSERT_TRUE(o) << error;
    ASSERT_TRUE(o->screen);
    EXPECT_EQ(o->screen->width, 1536);
    EXPECT_EQ(o->screen->height, 2048);
    EXPECT_EQ(o->screen->safeArea.width, 1536);
    EXPECT_EQ(o->screen->safeArea.height, 2048);
    auto plain = Parse({"--headless"}, error);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->screen);
}

TEST(OptionsTest, BadScreenSizeIsOneLine) {
    for (const char* bad :
         {"1536", "x2048", "1536x", "1536x2048x3", "-10x200", "99x2000", "1080x9000", "12ax400", "1080 x1920", ""}) {
        // A new string for each value keeps one refusal's text from satisfying the check of the
        // next.
        std::string error;
        EXPECT_FALSE(Parse({"--screen", bad}, error)) << bad;
        EXPECT_NE(error.find("--screen: expected WIDTHxHEIGHT"), std::string::npos) << bad << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

}  // namespace
