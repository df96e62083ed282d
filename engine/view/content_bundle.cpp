/*
 * Unpacks a zip archive wholly into memory through libzip and can write it out again uncompressed.
 * FromBytes checks each entry's name and recorded size against the limits before unpacking that
 * entry, and one bad entry refuses the whole bundle. Contents sit in a map for lookup, with the
 * names in a list beside it that keeps archive order, which UncompressedBytes follows when
 * writing. Read returns views into the map, so they are good only while the bundle keeps those
 * contents.
 */
#include "engine/view/content_bundle.h"

#include <zip.h>

#include <memory>

#include "engine/view/bundle_entry_name.h"
#include "platform/file_io.h"

namespace engine::view {

namespace {

// Archives carry no meaningful times; a fixed one makes a recompressed bundle byte-for-byte
// reproducible (1980-01-01, the first instant a zip can hold).
constexpr time_t kEntryTime = 315532800;

// Drops the archive without writing anything. After a successful zip_close the pointer has to be
// released instead, since the close has already freed the archive.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
// Gives up one reference, not necessarily the source itself: libzip counts them, and
// UncompressedBytes relies on that.
struct SourceFreer {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using ArchivePtr = std::unique_ptr<zip_t, ArchiveCloser>;
using SourcePtr = std::unique_ptr<zip_source_t, SourceFreer>;

core::Error Refused(const std::string& why) { return {core::ErrorCode::Corrupted, "content bundle: " + why}; }

// The text is copied out before the error is finished, because the error owns the string. This
// ends the error object, so call it once, on the way out.
std::string ZipErrorText(zip_error_t* error) {
    std::string text = zip_error_strerror(error);
    zip_error_fini(error);
    return text;
}

// Reads one entry, trusting its recorded size only as far as the limits already checked it: no
// more than that is taken, and the entry must end exactly there.
core::Result<std::string> ReadEntry(zip_t* archive, zip_uint64_t index, zip_uint64_t size, const std::string& name) {
    std::unique_ptr<zip_file_t, EntryCloser> file(zip_fopen_index(archive, index, 0));
    if (!file) return core::Fail(Refused("cannot open \"" + name + "\": " + zip_strerror(archive)));
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(size));
    zip_uint64_t done = 0;
    // A read may return fewer bytes than asked for, so this goes on until `size` is reached; a 0
    // before that means the data ran out early.
    while (done < size) {
        zip_int64_t got = zip_fread(file.get(), bytes.data() + done, size - done);
        if (got < 0) return core::Fail(Refused("cannot read \"" + name + "\": " + zip_file_strerror(file.get())));
        if (got == 0) return core::Fail(Refused("\"" + name + "\" is shorter than recorded"));
        done += static_cast<zip_uint64_t>(got);
    }
    char extra = 0;
    // Reading one byte past the recorded size is what shows that the entry ends there. A negative
    // result, such as a checksum failure found at the end of the data, is refused too.
    zip_int64_t more = zip_fread(file.get(), &extra, 1);
    if (more != 0) return core::Fail(Refused("\"" + name + "\" is longer than recorded"));
    return bytes;
}

}  // namespace

core::Result<ContentBundle> ContentBundle::FromBytes(std::string_view archiveBytes, const BundleLimits& limits) {
    if (archiveBytes.size() > limits.maxTotalBytes) return core::Fail(Refused("the archive is too large"));
    // libzip reads no bytes as an archive with no entries; here it is what a failed download left.
    if (archiveBytes.empty()) return core::Fail(Refused("an empty file"));
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer: the bytes are borrowed, and the archive reading
    // them is gone before this function returns.
    SourcePtr source(zip_source_buffer_create(archiveBytes.data(), archiveBytes.size(), 0, &error));
    if (!source) return core::Fail(Refused(ZipErrorText(&error)));
    // The source changes hands only if this succeeds. Until the release below `source` still owns
    // it, so the failure return frees it.
    ArchivePtr archive(zip_open_from_source(source.get(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!archive) return core::Fail(Refused("not a zip archive: " + ZipErrorText(&error)));
    zip_error_fini(&error);
    source.release();  // the archive owns it now

    zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || static_cast<std::uint64_t>(count) > limits.maxEntries)
        return core::Fail(Refused("too many entries"));

    ContentBundle bundle;
    std::uint64_t total = 0;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        // libzip marks which fields it filled in, so the name and size count only when their flags
        // are set.
        if (zip_stat_index(archive.get(), index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
            !(stat.valid & ZIP_STAT_SIZE))
            return core::Fail(Refused("an unreadable entry record"));
        std::string name = stat.name;
        if (name.size() > limits.maxNameBytes || !IsSafeEntryName(name))
            return core::Fail(Refused("an entry name that is not a plain relative path"));
        if (stat.size > limits.maxEntryBytes) return core::Fail(Refused("\"" + name + "\" is too large"));
        total += stat.size;
        // Checked before the entry is unpacked: with a limit of 100 and three entries of 40, the
        // third is refused at 120 without being read.
        if (total > limits.maxTotalBytes) return core::Fail(Refused("the entries are too large together"));
        // Folder entries count towards maxEntries but are not stored, so a rewritten bundle has
        // none.
        if (name.back() == '/') {
            if (stat.size != 0) return core::Fail(Refused("a folder entry with contents"));
            continue;
        }
        auto bytes = ReadEntry(archive.get(), index, stat.size, name);
        if (!bytes) return core::Fail(bytes.error());
        // The map gets a copy of the name, since the message and the list still need it. A
        // repeated name refuses the bundle rather than letting one entry hide the other.
        if (!bundle._contents.emplace(name, std::move(*bytes)).second)
            return core::Fail(Refused("\"" + name + "\" is there twice"));
        bundle._names.push_back(std::move(name));
    }
    return bundle;
}

core::Result<ContentBundle> ContentBundle::Open(const std::filesystem::path& file, const BundleLimits& limits) {
    auto bytes = platform::ReadFile(file);
    if (!bytes) return core::Fail(bytes.error());
    return FromBytes(*bytes, limits);
}

bool ContentBundle::Contains(std::string_view entry) const { return _contents.contains(std::string(entry)); }

core::Result<std::string_view> ContentBundle::Read(std::string_view entry) const {
    auto found = _contents.find(std::string(entry));
    if (found == _contents.end())
        return core::Fail(core::ErrorCode::NotFound, "no \"" + std::string(entry) + "\" in bundle " + _name);
    return std::string_view(found->second);
}

core::Result<platform::json::Json> ContentBundle::ReadTemplate(std::string_view entry) const {
    auto text = Read(entry);
    if (!text) return core::Fail(text.error());
    // A parse failure passes on the parser's own error; valid JSON of another kind, such as an
    // array, is reported as Corrupted.
    auto document = platform::json::Parse(*text);
    if (!document) return core::Fail(document.error());
    if (!document->is_object())
        return core::Fail(core::ErrorCode::Corrupted, "template \"" + std::string(entry) + "\" is not an object");
    return std::move(*document);
}

core::Result<std::string> ContentBundle::UncompressedBytes() const {
    zip_error_t error;
    zip_error_init(&error);
    SourcePtr target(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!target) return core::Fail(core::ErrorCode::Internal, ZipErrorText(&error));
    zip_source_keep(target.get());  // the written archive is read back from it after the close
    ArchivePtr archive(zip_open_from_source(target.get(), ZIP_TRUNCATE, &error));
    if (!archive) {
        // The failed open took no reference, so the extra one from the keep is given back here and
        // `target` gives back the first.
        zip_source_free(target.get());
        return core::Fail(core::ErrorCode::Internal, ZipErrorText(&error));
    }
    zip_error_fini(&error);
    for (const auto& name : _names) {
        const std::string& bytes = _contents.at(name);
        // The bytes are not copied, and libzip reads them only in zip_close, so `_contents` must
        // stay unchanged until then.
        zip_source_t* entry = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
        zip_int64_t index = entry ? zip_file_add(archive.get(), name.c_str(), entry, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // zip_file_add takes over the source only when it succeeds; after a failure it is
            // still ours to free.
            if (entry) zip_source_free(entry);
            return core::Fail(core::ErrorCode::Internal,
                              std::string("cannot add an entry: ") + zip_strerror(archive.get()));
        }
        auto at = static_cast<zip_uint64_t>(index);
        if (zip_set_file_compression(archive.get(), at, ZIP_CM_STORE, 0) != 0 ||
            zip_file_set_mtime(archive.get(), at, kEntryTime, 0) != 0)
            return core::Fail(core::ErrorCode::Internal, zip_strerror(archive.get()));
    }
    // The actual writing happens here. On failure the archive stays allocated and ArchivePtr
    // discards it, so the release must come only after this check.
    if (zip_close(archive.get()) != 0)
        return core::Fail(core::ErrorCode::Internal,
                          std::string("cannot write the archive: ") + zip_strerror(archive.get()));
    archive.release();

    std::string out;
    if (zip_source_open(target.get()) != 0)
        return core::Fail(core::ErrorCode::Internal, "cannot read the archive back");
    zip_source_seek(target.get(), 0, SEEK_END);
    zip_int64_t size = zip_source_tell(target.get());
    zip_source_seek(target.get(), 0, SEEK_SET);
    if (size > 0) {
        out.resize(static_cast<std::size_t>(size));
        // A short read empties `out`, so the size check below reports it after the source has been
        // closed.
        if (zip_source_read(target.get(), out.data(), out.size()) != size) out.clear();
    }
    zip_source_close(target.get());
    if (size < 0 || out.size() != static_cast<std::size_t>(size))
        return core::Fail(core::ErrorCode::Internal, "cannot read the archive back");
    return out;
}

core::Status ContentBundle::WriteUncompressed(const std::filesystem::path& file) const {
    // The archive is built completely in memory first, so a failure to build it leaves the file
    // untouched.
    auto bytes = UncompressedBytes();
    if (!bytes) return core::Fail(bytes.error());
    return platform::WriteFileAtomic(file, *bytes);
}

}  // namespace engine::view
