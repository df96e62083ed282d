/*
 * Turns one request into file operations inside a storage folder and packs the outcome as a reply.
 * ServeCall reads the path that starts every request, has Confined map it to a full path, and then
 * acts by operation. Opens and listings go through helpers that build the complete reply, while
 * the other operations pack theirs in place. No state is kept between calls, and a failed file
 * operation comes back as an error reply.
 */
#include "platform/android_files/service_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/native_io/native_fs.h"

namespace platform::android {

namespace nio = platform::native_io;

namespace {

// Joins the path to the storage folder part by part, dropping empty and "." parts: "/x//./y" gives
// the folder plus "/x/y", while "" and "/" both give the folder itself. A refused path yields
// nullopt.
std::optional<std::string> Confined(const std::string& storageFolder, const std::string& servicePath) {
    if (servicePath.find('\0') != std::string::npos) return std::nullopt;
    if (!servicePath.empty() && servicePath.front() != '/') return std::nullopt;
    std::string full = storageFolder;
    std::size_t start = 1;
    while (start <= servicePath.size() && !servicePath.empty()) {
        std::size_t end = servicePath.find('/', start);
        if (end == std::string::npos) end = servicePath.size();
        std::string part = servicePath.substr(start, end - start);
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") full += "/" + part;
        start = end + 1;
    }
    auto root = nio::ResolvedPath(storageFolder);
    auto resolved = nio::ResolvedPath(full);
    if (!root || !resolved) return std::nullopt;
    // The added slash keeps out a sibling that merely shares the prefix: with root "/s/app",
    // "/s/app2" is refused.
    if (*resolved != *root && !resolved->starts_with(*root + "/")) return std::nullopt;
    // Returned unresolved, so it still begins with storageFolder exactly as it was passed in.
    return full;
}

// Cuts the prefix by length alone, so full must begin with storageFolder: "/d/storage/a/x" under
// "/d/storage/a" gives "/x".
std::string ServicePathOf(const std::string& storageFolder, const std::string& full) {
    return full.substr(storageFolder.size());
}

std::string Ok(wire::Writer& values) { return std::string(1, '\0') + values.Bytes(); }

std::string Reason(const std::string& path, int error) { return path + ": " + std::strerror(error); }

CallReply Descriptor(const std::string& full, const std::string& path, bool create) {
    if (nio::IsDirectory(full)) return {ErrorReply(Reason(path, EISDIR))};
    // Without O_TRUNC an existing file keeps its content, and O_NOFOLLOW makes the open fail when
    // the last part is a symbolic link.
    int flags = O_RDWR | O_CLOEXEC | O_NOFOLLOW | (create ? O_CREAT : 0);
    int fd;
    do {
        fd = ::open(full.c_str(), flags, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return {ErrorReply(Reason(path, errno))};
    // The flag tells the client that a descriptor comes with the reply; the client checks one
    // against the other.
    wire::Writer values;
    values.Bool(true);
    // The open descriptor now belongs to whoever receives the reply.
    return {Ok(values), fd};
}

CallReply List(const std::string& storageFolder, const std::string& full, const std::string& path,
               const std::optional<std::string>& filter, bool recursive, bool files) {
    auto listed = nio::ListEntries(full, files ? nio::EntryKind::Files : nio::EntryKind::Directories, recursive);
    if (!listed) return {ErrorReply(path + ": " + listed.error().detail)};
    std::vector<std::string> paths;
    for (const std::string& entry : *listed) {
        std::string servicePath = ServicePathOf(storageFolder, entry);
        // Files match by the end of the service path, directories by text anywhere in it, parent
        // folders included. So ".txt" keeps the file "/a/b.txt" but not "/a/b.txt.bak", and "ave"
        // keeps the directory "/saves/x".
        bool keep =
            !filter || (files ? servicePath.ends_with(*filter) : servicePath.find(*filter) != std::string::npos);
        if (keep) paths.push_back(servicePath);
    }
    wire::Writer values;
    values.Strings(paths);
    return {Ok(values)};
}

}  // namespace

std::string ErrorReply(const std::string& message) {
    wire::Writer reply;
    reply.U8(1).String(message);
    return reply.Bytes();
}

CallReply ServeCall(const std::string& storageFolder, wire::Op op, wire::Reader& arguments) {
    std::string path;
    if (!arguments.String(path)) return {ErrorReply("malformed call")};
    auto full = Confined(storageFolder, path);
    if (!full) return {ErrorReply(path + ": outside the storage")};
    wire::Writer values;
    switch (op) {
        case wire::Op::CreateFile:
        case wire::Op::OpenFile:
            if (!arguments.AtEnd()) return {ErrorReply("malformed call")};
            return Descriptor(*full, path, op == wire::Op::CreateFile);
        case wire::Op::Exists:
            values.Bool(nio::IsFile(*full) || nio::IsDirectory(*full));
            return {Ok(values)};
        case wire::Op::Delete: {
            // A path that is neither directory nor file counts as already deleted and succeeds.
            core::Status removed = nio::IsDirectory(*full) ? nio::RemoveDirectoryTree(*full)
                                   : nio::IsFile(*full)    ? nio::RemoveFile(*full)
                                                           : core::Ok();
            if (!removed) return {ErrorReply(path + ": " + removed.error().detail)};
            return {Ok(values)};
        }
        case wire::Op::CreateDirectory: {
            if (auto made = nio::CreateDirectories(*full); !made)
                return {ErrorReply(path + ": " + made.error().detail)};
            return {Ok(values)};
        }
        case wire::Op::ListFiles:
        case wire::Op::ListDirectories: {
            std::optional<std::string> filter;
            bool recursive = false;
            // The arguments are read in the order the client writes them: path, filter, recursive
            // flag.
            if (!arguments.OptionalString(filter) || !arguments.Bool(recursive) || !arguments.AtEnd())
                return {ErrorReply("malformed call")};
            return List(storageFolder, *full, path, filter, recursive, op == wire::Op::ListFiles);
        }
        case wire::Op::MoveFile: {
            std::string destinationPath;
            if (!arguments.String(destinationPath) || !arguments.AtEnd()) return {ErrorReply("malformed call")};
            // The destination needs its own check, because the one above covered only the first
            // path.
            auto destination = Confined(storageFolder, destinationPath);
            if (!destination) return {ErrorReply(destinationPath + ": outside the storage")};
            // Only files are moved; a directory as source gets the same answer as a missing path.
            if (!nio::IsFile(*full)) return {ErrorReply(Reason(path, ENOENT))};
            if (auto moved = nio::MoveNoReplace(*full, *destination); !moved)
                return {ErrorReply(path + ": " + moved.error().detail)};
            return {Ok(values)};
        }
        case wire::Op::GetLastModified:
            values.I64(nio::LastModifiedMs(*full));
            return {Ok(values)};
        default:
            return {ErrorReply("unknown call")};
    }
}

}  // namespace platform::android
