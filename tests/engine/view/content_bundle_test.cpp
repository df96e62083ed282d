/*
 * Checks ContentBundle against archives made in memory, and the entry name rule it shares its
 * header folder with. Ordinary archives come from libzip through DeflatedZip, while broken ones
 * come from StoredZip, which writes whatever it is given. The tests read bundles, write them out
 * uncompressed and read them back, and expect a bad archive to be refused as a whole with one
 * error code.
 */
#include "engine/view/content_bundle.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>
#include <iterator>

#include "engine/view/bundle_entry_name.h"
#include "tests/engine/view/zip_bytes.h"
#include "tests/platform/temp_folder.h"

namespace engine::view {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;
using testing::StoredZip;

const std::string kTemplate = R"({"name":"Banner","components":[{"type":"Image","picture":"icons/a.png"}],)"
                              R"("children":[]})";
// The length is given because the text is raw bytes. The long run of one letter compresses very
// well, so a compressed entry could not pass for a stored one when the sizes are compared.
const std::string kPicture = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(3000, 'p');

// A bundle as an archiver makes one: compressed, with a folder entry.
std::string DeflatedZip(const Entries& entries) {
    // Writes into a growing memory buffer and returns its bytes. Entry names must not be empty,
    // since the last character is looked at to tell folders from files.
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    // zip_close releases the archive's reference to the buffer. This extra one keeps it alive to
    // be read afterwards, and the zip_source_free at the end gives it up.
    zip_source_keep(target);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    for (const auto& [name, data] : entries) {
        if (name.back() == '/') {
            zip_dir_add(archive, name.c_str(), 0);
            continue;
        }
        // The source only borrows the data, which is read when the archive is closed. That works
        // because the entries outlive this function's call to zip_close.
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, data.data(), data.size(), 0), 0);
    }
    // Compression and writing happen here; until then the buffer holds no archive.
    EXPECT_EQ(zip_close(archive), 0);
    zip_source_open(target);
    zip_source_seek(target, 0, SEEK_END);
    // The position at the end is the size, so the string is allocated once before seeking back to
    // read.
    std::string out(static_cast<std::size_t>(zip_source_tell(target)), '\0');
    zip_source_seek(target, 0, SEEK_SET);
    zip_source_read(target, out.data(), out.size());
    zip_source_close(target);
    zip_source_free(target);
    return out;
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The folder entry is accepted but neither listed nor contained. The list keeps the archive's
// order: "views" stands before "icons", which sorting would reverse.
TEST(ContentBundleTest, ReadsTemplatesAndPicturesOfACompressedArchive) {
    auto bytes = DeflatedZip({{"views/", ""}, {"views/banner.json", kTemplate}, {"icons/a.png", kPicture}});
    auto bundle = ContentBundle::FromBytes(bytes);
    ASSERT_TRUE(bundle) << bundle.error();
    EXPECT_EQ(bundle->List(), (std::vector<std::string>{"views/banner.json", "icons/a.png"}));
    EXPECT_EQ(bundle->Read("icons/a.png").value(), kPicture);
    auto view = bundle->ReadTemplate("views/banner.json");
    ASSERT_TRUE(view) << view.error();
    EXPECT_EQ((*view)["components"][0]["type"], "Image");
    EXPECT_EQ(bundle->Read("views/none.json").error().code, core::ErrorCode::NotFound);
    // The picture is present and readable, but it is not JSON, so it is reported as corrupted and
    // not as missing.
    EXPECT_EQ(bundle->ReadTemplate("icons/a.png").error().code, core::ErrorCode::Corrupted);
    EXPECT_FALSE(bundle->Contains("views/"));
}

// The written file is first examined with libzip, independently of ContentBundle, and then read
// back through it.
TEST(ContentBundleTest, RecompressesEveryEntryStoredAndReproducibly) {
    platform::testing::TempFolder folder;
    auto bundle = ContentBundle::FromBytes(DeflatedZip({{"views/banner.json", kTemplate}, {"icons/a.png", kPicture}}));
    ASSERT_TRUE(bundle) << bundle.error();
    auto file = folder.Path() / "banner.bundle";
    ASSERT_TRUE(bundle->WriteUncompressed(file)) << "write";
    std::string written = ReadAll(file);

    int error = 0;
    // The archive borrows the bytes of written, which must stay unchanged until the archive is
    // discarded. ZIP_CHECKCONS asks libzip for stricter consistency checks on opening.
    zip_source_t* source = zip_source_buffer_create(written.data(), written.size(), 0, nullptr);
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, nullptr);
    ASSERT_NE(archive, nullptr) << error;
    ASSERT_EQ(zip_get_num_entries(archive, 0), 2);
    for (zip_uint64_t i = 0; i < 2; ++i) {
        zip_stat_t stat;
        ASSERT_EQ(zip_stat_index(archive, i, 0, &stat), 0);
        EXPECT_EQ(stat.comp_method, ZIP_CM_STORE) << stat.name;
        // Stored data takes exactly its own size, so this confirms the method named in the entry.
        EXPECT_EQ(stat.comp_size, stat.size) << stat.name;
    }
    zip_discard(archive);

    auto again = ContentBundle::FromBytes(written);
    ASSERT_TRUE(again) << again.error();
    EXPECT_EQ(again->List(), bundle->List());
    EXPECT_EQ(again->Read("icons/a.png").value(), kPicture);
    // Starting from the uncompressed file gives the same bytes again. A time of writing or a
    // changed entry order in the output would break this.
    EXPECT_EQ(again->UncompressedBytes().value(), written);
    // A missing parent folder makes the write fail, and the failed write must not create it.
    EXPECT_FALSE(bundle->WriteUncompressed(folder.Path() / "missing" / "x.bundle"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "missing"));
}

TEST(ContentBundleTest, RefusesHostileOrOversizedArchivesWhole) {
    // Most size cases go just past one limit: 4 entries against 3, a name of 21 against 20, an
    // entry of 101 against 100. The three entries "large together" each pass alone but add up to
    // 260 against 250.
    BundleLimits small{.maxEntries = 3, .maxNameBytes = 20, .maxEntryBytes = 100, .maxTotalBytes = 250};
    struct Case {
        const char* what;
        std::string archive;
    };
    // In the first case a good entry comes before the bad one, and still nothing may be read. The
    // NUL name needs its length of 10, or the string would end after "a". The cut at 60 falls
    // inside the second entry, since the first takes 30 + 6 + 2 = 38 bytes, so the directory is
    // lost.
    const Case cases[] = {
        {"a parent step", StoredZip({{"ok.json", "{}"}, {"../x.json", "{}"}})},
        {"a parent step inside", StoredZip({{"a/../../x", "x"}})},
        {"an absolute name", StoredZip({{"/etc/x", "x"}})},
        {"backslashes", StoredZip({{"a\\..\\..\\x", "x"}})},
        {"a drive letter", StoredZip({{"C:/x", "x"}})},
        {"an empty component", StoredZip({{"a//x", "x"}})},
        {"a dot component", StoredZip({{"./x", "x"}})},
        {"an empty name", StoredZip({{"", "x"}})},
        {"a NUL in the name", StoredZip({{std::string("a\0/../../x", 10), "x"}})},
        {"a name twice", StoredZip({{"a.json", "{}"}, {"a.json", "[]"}})},
        {"too many entries", StoredZip({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}})},
        {"a long name", StoredZip({{std::string(21, 'n'), "x"}})},
        {"a large entry", StoredZip({{"a", std::string(101, 'x')}})},
        {"large together",
         StoredZip({{"a", std::string(100, 'x')}, {"b", std::string(100, 'x')}, {"c", std::string(60, 'x')}})},
        {"a large archive", std::string(251, 'z')},
        {"a folder with contents", StoredZip({{"a/", "x"}})},
        {"a wrong checksum", StoredZip({{"a.json", "{}"}}, true)},
        {"not an archive", "{\"name\":\"Banner\"}"},
        {"no bytes", ""},
        {"a cut archive", StoredZip({{"a.json", "{}"}, {"b.json", "{}"}}).substr(0, 60)},
    };
    for (const auto& c : cases) {
        // Names the case in any failure below, as the assertions themselves are the same for each.
        SCOPED_TRACE(c.what);
        auto bundle = ContentBundle::FromBytes(c.archive, small);
        ASSERT_FALSE(bundle) << "read " << (bundle ? bundle->List().size() : 0) << " entries";
        EXPECT_EQ(bundle.error().code, core::ErrorCode::Corrupted);
    }
    // A folder and a file in it pass under the same limits, so the limits alone do not refuse
    // everything.
    EXPECT_TRUE(ContentBundle::FromBytes(StoredZip({{"a/", ""}, {"a/b.png", std::string(10, 'x')}}), small));
}

// Dots are refused only when they make up a whole component: "..a/b.." is fine and "a/.." is not.
// One slash at the end marks a folder and is allowed, but an empty component elsewhere is not.
TEST(ContentBundleTest, EntryNamesAreRelativePlainPaths) {
    for (const char* safe : {"a", "views/banner.json", "a/b/", "icons/a b.png", "..a/b..", "a.b/c"})
        EXPECT_TRUE(IsSafeEntryName(safe)) << safe;
    for (const char* unsafe : {"", "/", "/a", "..", "a/..", "../a", "a/./b", "a//b", "a\\b", "c:x", "//x"})
        EXPECT_FALSE(IsSafeEntryName(unsafe)) << unsafe;
    // The length of 3 carries the NUL into the check. Built from a plain C string the view would
    // be "a", which is a good name.
    EXPECT_FALSE(IsSafeEntryName(std::string_view("a\0b", 3)));
}

}  // namespace
}  // namespace engine::view
