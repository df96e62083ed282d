/*
 * Serves file operations directly from the native file system, confined to one root folder. Each
 * operation that takes a path passes it through Checked before touching the disk, and a refused
 * path comes back as an error. The opening methods share Open and differ only in the mode and the
 * access flags; the rest hand the checked path to a native call and adjust its result where
 * needed.
 */
#include "storage/simple_file_interface.h"

#include <cerrno>

#include "platform/native_io/native_fs.h"
#include "platform/os_error.h"
#include "storage/errors.h"
#include "storage/native_file_stream.h"
#include "storage/native_lock_file.h"
#include "storage/root_path.h"

namespace storage {

namespace nio = platform::native_io;

// If the root cannot be resolved, the given spelling stands in for it and later checks compare
// against that.
SimpleFileInterface::SimpleFileInterface(std::string basePath) : _rootPath(std::move(basePath)) {
    auto resolved = nio::ResolvedPath(_rootPath);
    _resolvedRoot = resolved ? *resolved : _rootPath;
}

// The path is judged twice: as written against the root as written, then in resolved form against
// the resolved root. The second test refuses a path that looks confined but resolves to a place
// elsewhere. The caller's spelling is returned, so errors and listings keep it.
core::Result<std::string> SimpleFileInterface::Checked(std::string_view path) const {
    if (auto present = CheckPathPresent(path); !present) return core::Fail(present.error());
    if (!IsUnderRoot(_rootPath, path)) return core::Fail(ArgumentError("Using bad path"));
    std::string given(path);
    auto resolved = nio::ResolvedPath(given);
    // The comparison uses the resolved root because the root may itself contain a link: if "/r"
    // resolves to "/x/r", the file "/r/a" resolves to "/x/r/a", which is not under "/r".
    if (!resolved || !IsUnderRoot(_resolvedRoot, *resolved)) return core::Fail(ArgumentError("Using bad path"));
    return given;
}

// `canRead` and `canWrite` must agree with `mode`; the stream relies on them to refuse a read or
// write.
IFileInterface::StreamResult SimpleFileInterface::Open(std::string_view path, const char* mode, bool canRead,
                                                       bool canWrite) {
    auto checked = Checked(path);
    if (!checked) return core::Fail(checked.error());
    // A C stream opens a directory for reading without complaint.
    if (nio::IsDirectory(*checked)) return core::Fail(platform::OsError("cannot open", *checked, EISDIR));
    nio::FileHandle file = nio::OpenFile(checked->c_str(), mode);
    if (!file) return core::Fail(platform::OsError("cannot open", *checked, errno));
    return std::unique_ptr<Stream>(std::make_unique<NativeFileStream>(file, canRead, canWrite, *checked));
}

IFileInterface::StreamResult SimpleFileInterface::CreateFile(std::string_view path) {
    // "w+" creates a missing file and empties an existing one.
    return Open(path, "w+", true, true);
}

// The returned file is open but not yet locked; the caller still has to call Lock.
core::Result<std::unique_ptr<ILockFile>> SimpleFileInterface::CreateLockFile(std::string_view path) {
    auto checked = Checked(path);
    if (!checked) return core::Fail(checked.error());
    auto lock = NativeLockFile::Open(*checked, "w+");
    if (!lock) return core::Fail(lock.error());
    return std::unique_ptr<ILockFile>(std::move(*lock));
}

IFileInterface::StreamResult SimpleFileInterface::OpenFile(std::string_view path) {
    // "r+" needs an existing file and keeps its content; writing begins at the start and
    // overwrites in place.
    return Open(path, "r+", true, true);
}

IFileInterface::StreamResult SimpleFileInterface::OpenFileReadOnly(std::string_view path) {
    return Open(path, "r", true, false);
}

core::Status SimpleFileInterface::DeleteFile(std::string_view path) {
    auto checked = Checked(path);
    if (!checked) return core::Fail(checked.error());
    core::Status removed = nio::RemoveFile(*checked);
    // A file that is already gone counts as deleted. The sandbox's Finish benefits from this: a
    // file both created and deleted there may never have existed here.
    if (!removed && removed.error().code == core::ErrorCode::NotFound) return core::Ok();
    return removed;
}

core::Status SimpleFileInterface::MoveFile(std::string_view sourcePath, std::string_view destinationPath) {
    auto source = Checked(sourcePath);
    if (!source) return core::Fail(source.error());
    auto destination = Checked(destinationPath);
    if (!destination) return core::Fail(destination.error());
    // A directory is refused here with the same error as a missing file, so only files are moved.
    if (!nio::IsFile(*source)) return core::Fail(platform::OsError("cannot move", *source, ENOENT));
    return nio::MoveNoReplace(*source, *destination);
}

core::Result<bool> SimpleFileInterface::FileExists(std::string_view path) {
    // transform runs only on a checked path, so a bad path stays an error and does not turn into
    // false.
    return Checked(path).transform([](const std::string& checked) { return nio::IsFile(checked); });
}

core::Status SimpleFileInterface::CreateDirectory(std::string_view path) {
    auto checked = Checked(path);
    if (!checked) return core::Fail(checked.error());
    return nio::CreateDirectories(*checked);
}

core::Status SimpleFileInterface::DeleteDirectory(std::string_view path) {
    auto checked = Checked(path);
    if (!checked) return core::Fail(checked.error());
    // The native result is returned unchanged; unlike in DeleteFile, a not-found error is not
    // turned into success.
    return nio::RemoveDirectoryTree(*checked);
}

core::Result<bool> SimpleFileInterface::DirectoryExists(std::string_view path) {
    return Checked(path).transform([](const std::string& checked) { return nio::IsDirectory(checked); });
}

IFileInterface::Paths SimpleFileInterface::GetFiles(std::string_view path, std::optional<std::string_view> filter,
                                                    SearchOption option) {
    auto checked = Checked(path);
    if (!checked) return core::Fail(checked.error());
    auto files = nio::ListEntries(*checked, nio::EntryKind::Files, option == SearchOption::AllDirectories);
    // The order matters: a failed listing has no vector to filter, so it must be returned before
    // the erase below dereferences it.
    if (!files || !filter) return files;
    // Files are kept by suffix: ".txt" keeps "/r/a.txt" and drops "/r/a.txt.bak".
    std::erase_if(*files, [&](const std::string& file) { return !file.ends_with(*filter); });
    return files;
}

IFileInterface::Paths SimpleFileInterface::GetDirectories(std::string_view path, std::optional<std::string_view> filter,
                                                          SearchOption option) {
    auto checked = Checked(path);
    if (!checked) return core::Fail(checked.error());
    auto directories = nio::ListEntries(*checked, nio::EntryKind::Directories, option == SearchOption::AllDirectories);
    if (!directories || !filter) return directories;
    // Directories are matched by substring anywhere in the listed path, parents included: "old"
    // keeps "/r/old/x" as well as "/r/old".
    std::erase_if(*directories,
                  [&](const std::string& directory) { return directory.find(*filter) == std::string::npos; });
    return directories;
}

}  // namespace storage
