/*
 * Checks the rules that decide whether the text of a path stays inside a root, using fixed tables
 * of inputs and expected answers. The first table uses an absolute root and the second the virtual
 * one, where a refusal must also carry the right code and message. The paths are plain strings,
 * and the tests create no files.
 */
#include "storage/root_path.h"

#include <gtest/gtest.h>

#include "storage/android/android_core_app_file_interface.h"

namespace storage {
namespace {

TEST(RootPath, JudgesWholeComponentsAndRefusesEveryEscape) {
    struct Case {
        std::string path;
        bool under;
    };
    const std::string root = "/data/app";
    // The last case passes its length, 13, because a plain literal would stop at the zero byte and
    // become "/data/app/a", which is under the root.
    const Case cases[] = {
        {"/data/app", true},
        {"/data/app/", true},
        {"/data/app/a/b.txt", true},
        {"/data/app//a/./b.txt", true},
        {"/data/app2/x", false},      // a sibling sharing the prefix
        {"/data/app-evil/x", false},  // likewise
        {"/data/app/../x", false},
        {"/data/app/a/../../x", false},
        {"/data/app/a/../b", false},  // ".." is refused wherever it would lead
        {"/data/ap", false},
        {"/other/x", false},
        {"data/app/x", false},  // relative against an absolute root
        {std::string("/data/app/a\0b", 13), false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsUnderRoot(root, c.path), c.under) << c.path;
    EXPECT_EQ(RelativeToRoot(root, "/data/app//a/./b.txt"), "a/b.txt");
    EXPECT_EQ(RelativeToRoot(root + "/", root), "");
    EXPECT_EQ(JoinUnderRoot(root + "/", "a/b"), "/data/app/a/b");
}

TEST(RootPath, TheVirtualRootMapsToServicePathsOnlyFromRootItself) {
    struct Case {
        std::string path;
        std::optional<std::string> servicePath;
    };
    // Doubled and trailing slashes are dropped, yet a "." component is refused here, although
    // IsUnderRoot accepts one.
    const Case cases[] = {
        {"Root", ""},
        {"Root/x", "/x"},
        {"Root/x/y.json", "/x/y.json"},
        {"Root//x/", "/x"},
        {"Rootx/y", std::nullopt},
        {"Root/../other/file", std::nullopt},
        {"Root/a/../../b", std::nullopt},
        {"Root/./x", std::nullopt},
        {"/Root/x", std::nullopt},
        {"root/x", std::nullopt},
        {std::string("Root/a\0b", 8), std::nullopt},
    };
    for (const Case& c : cases) {
        auto mapped = android::ToServicePath(c.path);
        if (c.servicePath) {
            ASSERT_TRUE(mapped) << c.path << ": " << mapped.error();
            EXPECT_EQ(*mapped, *c.servicePath);
        } else {
            ASSERT_FALSE(mapped) << c.path;
            EXPECT_EQ(mapped.error().detail, c.path + " does not start with root");
            EXPECT_EQ(mapped.error().code, core::ErrorCode::InvalidArgument);
        }
    }
    // A default string_view has a null data pointer, while "" has a valid one and length zero; the
    // two get different messages.
    EXPECT_EQ(android::ToServicePath(std::string_view()).error().detail, "path is null");
    EXPECT_EQ(android::ToServicePath("").error().detail, "path is empty");
}

}  // namespace
}  // namespace storage
