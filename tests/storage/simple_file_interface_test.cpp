/*
 * Runs SimpleFileInterface on real files in a temporary folder and checks the outcome on disk
 * through the fixture helpers or std::filesystem, as well as by return values. Each test gets its
 * own folder and an interface whose root lies one level below it, which leaves room beside the
 * root for paths that must be refused. Streams that write are disposed before the file is reopened
 * or read back.
 */
#include "storage/simple_file_interface.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "storage/file_interface_extensions.h"
#include "tests/storage/storage_fixture.h"

namespace storage {
namespace {

namespace fs = std::filesystem;
using testing::Bytes;
using testing::Get;
using testing::Put;
using testing::Rest;

class SimpleFileInterfaceTest : public ::testing::Test {
protected:
    // Members are initialised in this order: root is built from temp and fi from root, so moving
    // one up would read a member not yet constructed.
    testing::TempFolder temp;
    std::string root = (temp / "root").string();
    SimpleFileInterface fi{root};
    std::string At(const std::string& relative) const { return root + "/" + relative; }
    void SetUp() override { fs::create_directories(root); }
};

TEST_F(SimpleFileInterfaceTest, CreateEmptiesOpenKeepsAndReadOnlyCannotWrite) {
    Put(At("a.txt"), "old contents");
    auto created = fi.CreateFile(At("a.txt"));
    ASSERT_TRUE(created);
    EXPECT_EQ(*(*created)->Length(), 0);
    ASSERT_TRUE((*created)->Write(Bytes("new")));
    (*created)->Dispose();

    auto opened = fi.OpenFile(At("a.txt"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(Rest(**opened), "new");
    // Rest has left the position at 3, the end of "new", so these two bytes are appended and the
    // file becomes "newer".
    ASSERT_TRUE((*opened)->Write(Bytes("er")));
    (*opened)->Dispose();
    EXPECT_EQ(Get(At("a.txt")), "newer");

    auto readOnly = fi.OpenFileReadOnly(At("a.txt"));
    ASSERT_TRUE(readOnly);
    EXPECT_FALSE((*readOnly)->CanWrite());
    EXPECT_FALSE((*readOnly)->Write(Bytes("x")));
    EXPECT_EQ(Get(At("a.txt")), "newer");

    EXPECT_EQ(fi.OpenFile(At("missing")).error().code, core::ErrorCode::NotFound);
    EXPECT_FALSE(fi.OpenFileReadOnly(root));  // a directory is no file
}

TEST_F(SimpleFileInterfaceTest, ExistenceDeletionAndMovesFollowFilesAndDirectoriesApart) {
    Put(At("d/f.txt"), "f");
    EXPECT_TRUE(*fi.FileExists(At("d/f.txt")));
    EXPECT_FALSE(*fi.FileExists(At("d")));
    EXPECT_TRUE(*fi.DirectoryExists(At("d")));
    EXPECT_FALSE(*fi.DirectoryExists(At("d/f.txt")));

    // A missing file counts as deleted, but a missing directory is an error.
    EXPECT_TRUE(fi.DeleteFile(At("never-there")));
    EXPECT_FALSE(fi.DeleteDirectory(At("never-there")));

    Put(At("d/g.txt"), "g");
    // The target exists, so the move must fail and leave both files as they were, not replace "g"
    // with "f".
    core::Status clash = fi.MoveFile(At("d/f.txt"), At("d/g.txt"));
    ASSERT_FALSE(clash);
    EXPECT_EQ(Get(At("d/g.txt")), "g");
    EXPECT_EQ(Get(At("d/f.txt")), "f");
    ASSERT_TRUE(fi.MoveFile(At("d/f.txt"), At("h.txt")));
    EXPECT_EQ(Get(At("h.txt")), "f");
    EXPECT_FALSE(fs::exists(At("d/f.txt")));

    ASSERT_TRUE(fi.CreateDirectory(At("x/y/z")));
    EXPECT_TRUE(fs::is_directory(At("x/y/z")));
    Put(At("x/y/z/deep.txt"), "deep");
    ASSERT_TRUE(fi.DeleteDirectory(At("x")));
    EXPECT_FALSE(fs::exists(At("x")));
}

TEST_F(SimpleFileInterfaceTest, ListsSortedWithTheFiltersOfEachKind) {
    // b.json is created first but expected last in the top-level listing, so the order has to come
    // from sorting.
    for (const char* file : {"b.json", "a.json", "a.txt", "sub/c.json", "sub/deeper/d.json"}) Put(At(file), "");
    fs::create_directories(At("sub/json-folder"));
    using V = std::vector<std::string>;
    EXPECT_EQ(*fi.GetFiles(root, std::nullopt, SearchOption::TopDirectoryOnly),
              (V{At("a.json"), At("a.txt"), At("b.json")}));
    EXPECT_EQ(*fi.GetFiles(root, ".json", SearchOption::AllDirectories),
              (V{At("a.json"), At("b.json"), At("sub/c.json"), At("sub/deeper/d.json")}));
    EXPECT_EQ(*fi.GetDirectories(root, std::nullopt, SearchOption::AllDirectories),
              (V{At("sub"), At("sub/deeper"), At("sub/json-folder")}));
    // The filter matches part of a directory's name, and files such as a.json stay out although
    // their names contain it too.
    EXPECT_EQ(*fi.GetDirectories(root, "json", SearchOption::AllDirectories), (V{At("sub/json-folder")}));
}

TEST_F(SimpleFileInterfaceTest, NoPathLeadsOutOfTheRoot) {
    testing::TempFolder elsewhere;
    Put(elsewhere / "secret.txt", "secret");
    fs::create_directories(root + "2");
    fs::create_symlink(elsewhere.Path(), At("link"));
    const std::string escapes[] = {
        (elsewhere / "secret.txt").string(),  // absolute, in another folder
        root + "2/x",                         // a sibling sharing the prefix
        root + "/../x",
        root + "/a/../../x",
        At("link/secret.txt"),  // through a symbolic link inside the root
        At("link/new.txt"),
    };
    // Taken once the sibling folder and the link exist, so a later difference comes from the calls
    // below; a file created through root + "/../x" would appear as "x".
    auto before = testing::Tree(temp.Path());
    for (const std::string& path : escapes) {
        EXPECT_EQ(fi.CreateFile(path).error().detail, "Using bad path") << path;
        EXPECT_EQ(fi.OpenFile(path).error().detail, "Using bad path") << path;
        EXPECT_EQ(fi.DeleteFile(path).error().detail, "Using bad path") << path;
        EXPECT_EQ(fi.CreateDirectory(path + "/d").error().detail, "Using bad path") << path;
        // in.txt does not exist either, so this error shows that the bad target is reported ahead
        // of the missing source.
        EXPECT_EQ(fi.MoveFile(At("in.txt"), path).error().detail, "Using bad path") << path;
        EXPECT_EQ(fi.CreateLockFile(path).error().detail, "Using bad path") << path;
    }
    EXPECT_EQ(testing::Tree(temp.Path()), before);
    // Tree does not descend through the link, so the file behind it needs its own check.
    EXPECT_EQ(Get(elsewhere / "secret.txt"), "secret");
    EXPECT_EQ(fi.ToString(), "SimpleFileInterface(" + root + ")");
}

}  // namespace
}  // namespace storage
