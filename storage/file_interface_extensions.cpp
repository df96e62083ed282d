/*
 * Builds whole-file reads, writes and copies from the basic operations of a storage. The text and
 * line functions are layers over the byte functions: reading goes from bytes to text to lines,
 * writing the other way. Errors from the storage are passed up unchanged, and a later layer runs
 * only when the one beneath it succeeded.
 */
#include "storage/file_interface_extensions.h"

#include "storage/errors.h"
#include "storage/root_path.h"
#include "storage/stream_copy.h"

namespace storage {

namespace {

// A null data pointer marks a missing path, while an empty path is left to IsUnderRoot to judge.
core::Status CheckPath(const IFileInterface& fi, std::string_view path) {
    if (path.data() == nullptr || !IsUnderRoot(fi.RootPath(), path)) return core::Fail(ArgumentError("Using bad path"));
    return core::Ok();
}

}  // namespace

core::Result<std::vector<std::uint8_t>> ReadAllBytes(IFileInterface& fi, std::string_view path) {
    if (auto checked = CheckPath(fi, path); !checked) return core::Fail(checked.error());
    auto stream = fi.OpenFile(path);
    if (!stream) return core::Fail(stream.error());
    auto length = (*stream)->Length();
    if (!length) return core::Fail(length.error());
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(*length));
    std::size_t filled = 0;
    // A file that shrinks while it is read gives what was there.
    while (filled < bytes.size()) {
        // Read may return fewer bytes than asked for, so each pass continues at the first unfilled
        // byte.
        auto got = (*stream)->Read(std::span(bytes).subspan(filled));
        if (!got) return core::Fail(got.error());
        // Zero bytes means the end was reached; without the break the loop would never finish.
        if (*got == 0) break;
        filled += *got;
    }
    // Cuts off the zeroed tail that a short read leaves.
    bytes.resize(filled);
    (*stream)->Dispose();
    return bytes;
}

core::Result<std::string> ReadAllText(IFileInterface& fi, std::string_view path, Encoding encoding) {
    return ReadAllBytes(fi, path).transform(
        [encoding](const std::vector<std::uint8_t>& bytes) { return DecodeText(bytes, encoding); });
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.emplace_back(text.substr(start, i - start));
        // Steps over the '\n' of a "\r\n" pair so that it counts as one separator. "a\r\nb\n"
        // gives "a", "b" and an empty line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Adds whatever follows the last separator, so the result always has at least one line, even
    // for an empty text.
    lines.emplace_back(text.substr(start));
    return lines;
}

core::Result<std::vector<std::string>> ReadAllLines(IFileInterface& fi, std::string_view path, Encoding encoding) {
    return ReadAllText(fi, path, encoding).transform([](const std::string& text) { return SplitLines(text); });
}

core::Status WriteAllBytes(IFileInterface& fi, std::string_view path, std::span<const std::uint8_t> bytes) {
    return WriteAllBytes(fi, path, bytes, 0, static_cast<std::int64_t>(bytes.size()));
}

core::Status WriteAllBytes(IFileInterface& fi, std::string_view path, std::span<const std::uint8_t> bytes,
                           std::int64_t offset, std::int64_t count) {
    if (auto checked = CheckPath(fi, path); !checked) return checked;
    // Before the file is emptied: a write that cannot happen must not cost the old contents.
    if (auto range = CheckBufferRange(bytes.size(), offset, count); !range) return range;
    auto stream = fi.CreateFile(path);
    if (!stream) return core::Fail(stream.error());
    // The steps run in order and the first failure skips the rest, but the stream is disposed
    // either way and that first error is returned.
    core::Status written =
        (*stream)->SetPosition(0).and_then([&] { return (*stream)->Write(bytes, offset, count); }).and_then([&] {
            return (*stream)->Flush();
        });
    (*stream)->Dispose();
    return written;
}

core::Status WriteAllText(IFileInterface& fi, std::string_view path, std::string_view text, Encoding encoding) {
    // Checked here as well as in WriteAllBytes, so a bad path is refused before the text is
    // encoded.
    if (auto checked = CheckPath(fi, path); !checked) return checked;
    return WriteAllBytes(fi, path, EncodeText(text, encoding));
}

core::Status WriteAllLines(IFileInterface& fi, std::string_view path, const std::vector<std::string>& lines,
                           Encoding encoding) {
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The separator goes only between lines: "a" and "b" give "a\nb" with no ending newline.
        // An empty list therefore writes the same text as one empty line.
        if (i > 0) joined += '\n';
        joined += lines[i];
    }
    return WriteAllText(fi, path, joined, encoding);
}

// The source is opened before the destination is emptied, so a missing source, or a copy of a
// file onto itself, loses nothing.
core::Status CopyFile(IFileInterface& fi, std::string_view sourcePath, std::string_view destinationPath,
                      bool overWrite) {
    auto exists = fi.FileExists(destinationPath);
    if (!exists) return core::Fail(exists.error());
    if (*exists && !overWrite)
        return core::Fail(IoError("Override is false and target file exists " + std::string(destinationPath)));
    auto source = fi.OpenFile(sourcePath);
    if (!source) return core::Fail(source.error());
    auto sameRoot = RelativeToRoot(fi.RootPath(), sourcePath);
    // Both paths name the same file, so the copy is already done; going on would have CreateFile
    // empty the source. With overWrite false an existing destination has failed before this point.
    if (sameRoot && sameRoot == RelativeToRoot(fi.RootPath(), destinationPath)) return core::Ok();
    auto destination = fi.CreateFile(destinationPath);
    if (!destination) return core::Fail(destination.error());
    // Flushes only after a complete copy, so the status returned is that of the first step to
    // fail.
    core::Status copied = CopyStream(**source, **destination).and_then([&] { return (*destination)->Flush(); });
    (*source)->Dispose();
    (*destination)->Dispose();
    return copied;
}

IFileInterface::StreamResult OpenOrCreateFile(IFileInterface& fi, std::string_view path) {
    auto exists = fi.FileExists(path);
    if (!exists) return core::Fail(exists.error());
    // CreateFile empties an existing file, so it is chosen only when FileExists answered false; a
    // failed check opens nothing.
    return *exists ? fi.OpenFile(path) : fi.CreateFile(path);
}

}  // namespace storage
