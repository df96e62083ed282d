/*
 * Checks the free functions that read, write, copy and open files through an IFileInterface. They
 * work on a real folder through a wrapper that counts calls, which lets a test tell a path refused
 * beforehand from one that reached the storage. File contents are often prepared or inspected with
 * Put and Get, which do not take the interface under test, so a mistake in writing cannot be
 * hidden by a matching one in reading.
 */
#include "storage/file_interface_extensions.h"

#include <gtest/gtest.h>

#include "storage/simple_file_interface.h"
#include "tests/storage/storage_fixture.h"

namespace storage {
namespace {

using testing::Bytes;
using testing::Get;
using testing::Put;

// Counts every call that reaches the storage.
class CountingFileInterface final : public IFileInterface {
public:
    explicit CountingFileInterface(std::string root) : _inner(std::move(root)) {}
    int calls = 0;

    // Not counted, as it touches no file: a path may be compared with the root while the count
    // stays at 0.
    const std::string& RootPath() const override { return _inner.RootPath(); }
    // The comma operator counts first and then returns the inner result, so calls that fail are
    // counted too. The other operations work the same way.
    StreamResult CreateFile(std::string_view p) override { return ++calls, _inner.CreateFile(p); }
    core::Result<std::unique_ptr<ILockFile>> CreateLockFile(std::string_view p) override {
        return ++calls, _inner.CreateLockFile(p);
    }
    StreamResult OpenFile(std::string_view p) override { return ++calls, _inner.OpenFile(p); }
    StreamResult OpenFileReadOnly(std::string_view p) override { return ++calls, _inner.OpenFileReadOnly(p); }
    core::Status DeleteFile(std::string_view p) override { return ++calls, _inner.DeleteFile(p); }
    core::Status MoveFile(std::string_view a, std::string_view b) override { return ++calls, _inner.MoveFile(a, b); }
    core::Result<bool> FileExists(std::string_view p) override { return ++calls, _inner.FileExists(p); }
    core::Status CreateDirectory(std::string_view p) override { return ++calls, _inner.CreateDirectory(p); }
    core::Status DeleteDirectory(std::string_view p) override { return ++calls, _inner.DeleteDirectory(p); }
    core::Result<bool> DirectoryExists(std::string_view p) override { return ++calls, _inner.DirectoryExists(p); }
    Paths GetFiles(std::string_view p, std::optional<std::string_view> f, SearchOption o) override {
        return ++calls, _inner.GetFiles(p, f, o);
    }
    Paths GetDirectories(std::string_view p, std::optional<std::string_view> f, SearchOption o) override {
        return ++calls, _inner.GetDirectories(p, f, o);
    }
    std::string TypeName() const override { return "CountingFileInterface"; }

private:
    SimpleFileInterface _inner;
};

class Extensions : public ::testing::Test {
protected:
    // Members are initialised in the order of declaration: the root needs the folder, and the
    // interface needs the root.
    testing::TempFolder temp;
    std::string root = (temp / "root").string();
    CountingFileInterface fi{root};
    void SetUp() override { std::filesystem::create_directories(root); }
};

TEST_F(Extensions, ABadPathFailsBeforeTheStorageIsTouched) {
    testing::TempFolder elsewhere;
    // Four ways out of the root: another folder, a sibling whose name merely starts with the
    // root's, and two climbs. Both climbs end at x beside the root, the second after stepping into
    // a and back up twice.
    const std::string paths[] = {(elsewhere / "x").string(), root + "2/x", root + "/../x", root + "/a/../../x"};
    for (const std::string& path : paths) {
        EXPECT_EQ(ReadAllText(fi, path).error().detail, "Using bad path") << path;
        EXPECT_EQ(ReadAllBytes(fi, path).error().detail, "Using bad path") << path;
        EXPECT_EQ(WriteAllBytes(fi, path, Bytes("x")).error().detail, "Using bad path") << path;
        EXPECT_EQ(WriteAllText(fi, path, "x").error().detail, "Using bad path") << path;
    }
    EXPECT_EQ(fi.calls, 0);
    // Besides the call count, the places the four paths point to are inspected, so a write that
    // bypassed the interface would show.
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.Path()));
    EXPECT_FALSE(std::filesystem::exists(root + "2/x"));
    EXPECT_FALSE(std::filesystem::exists(temp / "x"));
}

TEST_F(Extensions, ReadAllLinesSplitsAtEveryKindOfLineEnd) {
    using Lines = std::vector<std::string>;
    // A \r\n pair is one line end, while \r\r is two and leaves an empty line between. An end at
    // the close of the text yields a last empty line, and empty text is one empty line, not none.
    const std::pair<std::string, Lines> cases[] = {
        {"a\r\nb\n\nc", {"a", "b", "", "c"}}, {"", {""}},         {"a\n", {"a", ""}},
        {"a\r\rb", {"a", "", "b"}},           {"\r\n", {"", ""}},
    };
    for (const auto& [text, lines] : cases) {
        Put(root + "/lines.txt", text);
        auto read = ReadAllLines(fi, root + "/lines.txt");
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, lines) << "for " << ::testing::PrintToString(text);
    }
    // The newline goes between lines and not after the last, so reading the file back would give
    // the same three lines.
    ASSERT_TRUE(WriteAllLines(fi, root + "/out.txt", {"x", "", "y"}));
    EXPECT_EQ(Get(root + "/out.txt"), "x\n\ny");
}

TEST_F(Extensions, TextRoundTripsInEachEncoding) {
    // The characters take 1, 2, 3 and 4 bytes in UTF-8, and the last needs a surrogate pair in
    // UTF-16.
    const std::string text = "Nest \xC3\xA9\xE2\x82\xAC \xF0\x9F\x90\xA3";  // é € and a hatching chick
    struct Case {
        Encoding encoding;
        std::string firstBytes;
    };
    // The first two bytes show the byte order and that no byte order mark is written. The explicit
    // length 2 is needed because a string built from the literal alone would stop at its zero
    // byte.
    const Case cases[] = {
        {Encoding::Utf8, "Ne"}, {Encoding::Utf16LE, std::string("N\0", 2)}, {Encoding::Utf16BE, std::string("\0N", 2)}};
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteAllText(fi, root + "/t.txt", text, c.encoding));
        EXPECT_EQ(Get(root + "/t.txt").substr(0, 2), c.firstBytes);
        EXPECT_EQ(*ReadAllText(fi, root + "/t.txt", c.encoding), text);
    }
    // The byte FF cannot occur in UTF-8 and must come back as U+FFFD, with the text around it
    // kept. The literal is split because the escape would otherwise swallow the b as a hex digit.
    Put(root + "/broken.txt",
        "a\xFF"
        "b");
    EXPECT_EQ(*ReadAllText(fi, root + "/broken.txt"),
              "a\xEF\xBF\xBD"
              "b");
}

TEST_F(Extensions, WritesReplaceTheWholeFileAndCopiesNeverLoseTheSource) {
    Put(root + "/f.bin", "a much longer old content");
    std::vector<std::uint8_t> bytes = Bytes("0123456789");
    // Offset 2 and size 5 pick the digits 2 to 6; nothing of the 25 old characters may remain
    // behind them.
    ASSERT_TRUE(WriteAllBytes(fi, root + "/f.bin", bytes, 2, 5));
    EXPECT_EQ(Get(root + "/f.bin"), "23456");
    // 8 + 5 is 13, past the 10 bytes of the array.
    EXPECT_EQ(WriteAllBytes(fi, root + "/f.bin", bytes, 8, 5).error().detail,
              "offset + size is bigger than array length");
    EXPECT_EQ(Get(root + "/f.bin"), "23456");  // refused before the file was emptied

    Put(root + "/target", "target");
    EXPECT_EQ(CopyFile(fi, root + "/f.bin", root + "/target", false).error().detail,
              "Override is false and target file exists " + root + "/target");
    // The source is missing, so the copy must fail before it empties the target, even though
    // overriding is allowed.
    EXPECT_FALSE(CopyFile(fi, root + "/missing", root + "/target", true));
    EXPECT_EQ(Get(root + "/target"), "target");
    // Copying a file onto itself must keep its content; emptying the target first would destroy
    // the source.
    ASSERT_TRUE(CopyFile(fi, root + "/target", root + "/target", true));
    EXPECT_EQ(Get(root + "/target"), "target");
    ASSERT_TRUE(CopyFile(fi, root + "/f.bin", root + "/target", true));
    EXPECT_EQ(Get(root + "/target"), "23456");

    auto created = OpenOrCreateFile(fi, root + "/fresh");
    ASSERT_TRUE(created && (*created)->Write(Bytes("kept")));
    (*created)->Dispose();
    // The file exists this time, so the call must open it without truncating it.
    auto reopened = OpenOrCreateFile(fi, root + "/fresh");
    EXPECT_EQ(testing::Rest(**reopened), "kept");
}

}  // namespace
}  // namespace storage
