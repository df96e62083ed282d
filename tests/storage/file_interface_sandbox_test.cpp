/*
 * Checks a layer over a file interface that holds back writes, deletions, moves and new folders
 * until Finish applies them to the storage underneath. Tests compare the real folder with what the
 * sandbox reports, so a change that leaks early or fails to arrive is noticed. Listings, refused
 * operations, paths that leave the root and leftovers in the cache folder are covered too.
 */
#include "storage/file_interface_sandbox.h"

#include <gtest/gtest.h>

#include <set>

#include "storage/file_interface_extensions.h"
#include "tests/storage/storage_fixture.h"

namespace storage {
namespace {

namespace fs = std::filesystem;
using testing::Get;
using testing::Put;

class Sandbox : public ::testing::Test {
protected:
    testing::TempFolder temp;
    std::string root = (temp / "storage").string();
    // Lies beside the root and not inside it, so staged files do not appear in a listing of the
    // real folder.
    std::string cache = (temp / "cache").string();
    std::shared_ptr<SimpleFileInterface> underlying = std::make_shared<SimpleFileInterface>(root);
    std::unique_ptr<FileInterfaceSandbox> sandbox;

    std::string At(const std::string& relative) const { return root + "/" + relative; }
    void SetUp() override {
        fs::create_directories(root);
        // Creation can fail, so it happens here and not in a member initialiser; a fatal failure
        // in SetUp makes the framework skip the test body.
        auto made = FileInterfaceSandbox::Create(underlying, cache);
        ASSERT_TRUE(made) << made.error();
        sandbox = std::move(*made);
    }
};

TEST_F(Sandbox, StagesEverythingAndAppliesItAtFinish) {
    Put(At("b.txt"), "to be deleted");
    Put(At("c.txt"), "to be moved");
    Put(At("keep.txt"), "untouched");
    // Taken after the files are put in place and before the first staged change, as the reference
    // for the comparison below.
    auto before = testing::Tree(root);

    ASSERT_TRUE(WriteAllText(*sandbox, At("a.txt"), "new file"));
    EXPECT_EQ(*ReadAllText(*sandbox, At("a.txt")), "new file");
    ASSERT_TRUE(sandbox->DeleteFile(At("b.txt")));
    // The folder nested exists nowhere yet, so neither the move nor Finish may depend on its
    // having been created.
    ASSERT_TRUE(sandbox->MoveFile(At("c.txt"), At("nested/d.txt")));
    EXPECT_EQ(*ReadAllText(*sandbox, At("nested/d.txt")), "to be moved");
    // The star takes the answer out of the result; without it the check would test whether the
    // call succeeded.
    EXPECT_FALSE(*sandbox->FileExists(At("b.txt")));
    EXPECT_FALSE(*sandbox->FileExists(At("c.txt")));
    EXPECT_TRUE(*sandbox->FileExists(At("keep.txt")));
    ASSERT_TRUE(sandbox->CreateDirectory(At("nested")));
    // Five changes are staged by now, and the real folder must not show one of them.
    EXPECT_EQ(testing::Tree(root), before);

    ASSERT_TRUE(sandbox->Finish());
    EXPECT_EQ(Get(At("a.txt")), "new file");
    EXPECT_EQ(Get(At("nested/d.txt")), "to be moved");
    EXPECT_EQ(Get(At("keep.txt")), "untouched");
    EXPECT_FALSE(fs::exists(At("b.txt")));
    EXPECT_FALSE(fs::exists(At("c.txt")));

    // Emptied and ready again: reads fall through to what Finish wrote.
    EXPECT_EQ(*ReadAllText(*sandbox, At("a.txt")), "new file");
    EXPECT_TRUE(fs::is_empty(cache + "/SANDBOX/nested") || !fs::exists(cache + "/SANDBOX/nested/d.txt"));
}

TEST_F(Sandbox, ListsWhatTheSandboxSeesNotWhatIsUnderneath) {
    Put(At("dir/old.json"), "old");
    Put(At("dir/gone.json"), "gone");
    ASSERT_TRUE(WriteAllText(*sandbox, At("dir/only-here.json"), "new"));
    ASSERT_TRUE(sandbox->DeleteFile(At("dir/gone.json")));
    ASSERT_TRUE(sandbox->MoveFile(At("dir/old.json"), At("dir/renamed.json")));
    auto files = sandbox->GetFiles(At("dir"), ".json", SearchOption::AllDirectories);
    ASSERT_TRUE(files) << files.error();
    // The deleted name and the old name of the moved file are gone, and both new names are there.
    // Comparing sets leaves the order of the listing open.
    EXPECT_EQ(std::set<std::string>(files->begin(), files->end()),
              (std::set<std::string>{At("dir/only-here.json"), At("dir/renamed.json")}));

    ASSERT_TRUE(sandbox->CreateDirectory(At("dir/made")));
    // One folder exists underneath and the other is merely staged; the listing has to merge them.
    auto directories = sandbox->GetDirectories(root, std::nullopt, SearchOption::AllDirectories);
    ASSERT_TRUE(directories);
    EXPECT_EQ(std::set<std::string>(directories->begin(), directories->end()),
              (std::set<std::string>{At("dir"), At("dir/made")}));
    EXPECT_TRUE(*sandbox->DirectoryExists(At("dir/made")));
    EXPECT_FALSE(fs::exists(At("dir/made")));
}

TEST_F(Sandbox, SaysWhatItCannotDo) {
    Put(At("x.txt"), "x");
    // The file stays on disk, so the refusals below come from the staged deletion alone.
    ASSERT_TRUE(sandbox->DeleteFile(At("x.txt")));
    EXPECT_EQ(sandbox->OpenFile(At("x.txt")).error().detail, At("x.txt") + " does not exist");
    EXPECT_EQ(sandbox->OpenFileReadOnly(At("x.txt")).error().detail, At("x.txt") + " does not exist");
    EXPECT_EQ(sandbox->MoveFile(At("x.txt"), At("y.txt")).error().detail, At("x.txt") + " does not exist");
    EXPECT_EQ(sandbox->CreateLockFile(At("l.lock")).error().detail, "Sandbox does not support locks");
    // A default string_view has a null data pointer, while an empty literal has a valid pointer
    // and length zero; the two are reported differently.
    EXPECT_EQ(sandbox->CreateFile(std::string_view()).error().detail, "path is null");
    EXPECT_EQ(sandbox->FileExists("").error().detail, "path is empty");
    EXPECT_EQ(Get(At("x.txt")), "x");
}

TEST_F(Sandbox, NoPathIsStagedOrAppliedOutsideItsRoot) {
    // The first shares the root's name as a prefix, as storage-evil does with storage, so a plain
    // prefix comparison would let it through. The third climbs past the temporary folder as well.
    const std::string escapes[] = {root + "-evil/x", root + "/../x", root + "/a/../../../x", "/tmp/elsewhere/x"};
    // Covers the storage and the cache folder together, so a refused path that was staged anyway
    // would show up.
    auto before = testing::Tree(temp.Path());
    for (const std::string& path : escapes) {
        EXPECT_EQ(sandbox->CreateFile(path).error().detail, "Using bad path") << path;
        EXPECT_EQ(sandbox->DeleteFile(path).error().detail, "Using bad path") << path;
        EXPECT_EQ(sandbox->CreateDirectory(path).error().detail, "Using bad path") << path;
        // The source does not exist either, yet the error is about the path: the target is checked
        // before the source is looked for.
        EXPECT_EQ(sandbox->MoveFile(At("a"), path).error().detail, "Using bad path") << path;
    }
    // With every operation refused, applying the sandbox must change nothing.
    ASSERT_TRUE(sandbox->Finish());
    EXPECT_EQ(testing::Tree(temp.Path()), before);
}

TEST_F(Sandbox, ANewSandboxForgetsTheFilesOfTheLastOne) {
    // Never finished, so this file exists in the cache alone, which the second sandbox shares.
    ASSERT_TRUE(WriteAllText(*sandbox, At("stale.txt"), "stale"));
    auto again = FileInterfaceSandbox::Create(underlying, cache);
    ASSERT_TRUE(again);
    EXPECT_FALSE(*(*again)->FileExists(At("stale.txt")));
    EXPECT_TRUE((*again)->GetFiles(root, std::nullopt, SearchOption::AllDirectories)->empty());
}

}  // namespace
}  // namespace storage
