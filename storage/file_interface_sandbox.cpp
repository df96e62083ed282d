/*
 * Stages file and directory changes in a local cache folder and replays them on another storage
 * when Finish is called. Each path first goes through Map, which yields the key for the two record
 * maps and the place of the local copy. A record, once there, outranks the underlying storage:
 * lookups and opens consult it first and fall through only when it is absent. Listings merge both
 * sides under the same rule. Files are held as whole local copies, so opening one for writing
 * copies it in full before the caller gets the stream.
 */
#include "storage/file_interface_sandbox.h"

#include <algorithm>
#include <set>

#include "platform/native_io/native_fs.h"
#include "storage/errors.h"
#include "storage/root_path.h"
#include "storage/stream_copy.h"

namespace storage {

namespace nio = platform::native_io;

namespace {

core::Error Missing(std::string_view path) {
    return {core::ErrorCode::NotFound, std::string(path) + " does not exist"};
}

}  // namespace

// Local files left from earlier use would be listed by GetFiles although no record names them, so
// they are removed before the object exists. The folder is also made before the constructor runs,
// because _local resolves its root path while it is being constructed.
core::Result<std::unique_ptr<FileInterfaceSandbox>> FileInterfaceSandbox::Create(
    std::shared_ptr<IFileInterface> original, const std::string& temporaryCacheFolder) {
    NESTLING_ASSERT(original, "a sandbox stands in front of a storage");
    std::string localCachePath = JoinUnderRoot(temporaryCacheFolder, "SANDBOX");
    if (nio::IsDirectory(localCachePath)) {
        auto stale = nio::ListEntries(localCachePath, nio::EntryKind::Files, true);
        if (!stale) return core::Fail(stale.error());
        for (const std::string& file : *stale)
            if (auto removed = nio::RemoveFile(file); !removed) return core::Fail(removed.error());
    } else if (auto created = nio::CreateDirectories(localCachePath); !created) {
        return core::Fail(created.error());
    }
    return std::unique_ptr<FileInterfaceSandbox>(new FileInterfaceSandbox(std::move(original), localCachePath));
}

// The copy into _localCachePath has to happen before the parameter is moved into _local. Members
// are initialised in declaration order, so _localCachePath must stay declared ahead of _local in
// the class.
FileInterfaceSandbox::FileInterfaceSandbox(std::shared_ptr<IFileInterface> original, std::string localCachePath)
    : _originalFileInterface(std::move(original)), _localCachePath(localCachePath), _local(std::move(localCachePath)) {}

// A path that merely starts with the root's characters would otherwise be cut to something
// arbitrary, staged outside the cache and, at Finish, written outside the root.
core::Result<FileInterfaceSandbox::Mapped> FileInterfaceSandbox::Map(std::string_view path) const {
    if (auto present = CheckPathPresent(path); !present) return core::Fail(present.error());
    auto relative = RelativeToRoot(RootPath(), path);
    if (!relative) return core::Fail(ArgumentError("Using bad path"));
    // Both paths are rebuilt from the cleaned relative part, so different spellings share one map
    // key. With the root "/data", the path "/data//a/./b/" has the relative part "a/b" and the key
    // "/data/a/b"; its local copy is "a/b" under the cache folder.
    return Mapped{JoinUnderRoot(RootPath(), *relative), JoinUnderRoot(_localCachePath, *relative)};
}

// The reverse of Map's local path. A path outside the cache folder would come out as the root
// itself, so pass only paths that _local has listed.
std::string FileInterfaceSandbox::OriginalPathOf(const std::string& localPath) const {
    return JoinUnderRoot(RootPath(), RelativeToRoot(_localCachePath, localPath).value_or(""));
}

// Opening a file for writing does not create the directories above it, so they are made here
// first. A path with no slash, or with its only slash in front, has no parent to make.
core::Status FileInterfaceSandbox::MakeLocalParent(const std::string& localPath) {
    std::size_t slash = localPath.rfind('/');
    if (slash == std::string::npos || slash == 0) return core::Ok();
    return nio::CreateDirectories(localPath.substr(0, slash));
}

// Reads the source from its current position, so callers hand over a freshly opened stream. An
// earlier local copy at this path is emptied by CreateFile. No record is written here: callers add
// it once the copy has succeeded.
IFileInterface::StreamResult FileInterfaceSandbox::CopyToLocal(Stream& source, const std::string& localPath) {
    if (auto parent = MakeLocalParent(localPath); !parent) return core::Fail(parent.error());
    auto local = _local.CreateFile(localPath);
    if (!local) return local;
    if (auto copied = CopyStream(source, **local); !copied) return core::Fail(copied.error());
    // Copying leaves the position at the end; the caller expects a newly opened stream to start at
    // the beginning.
    if (auto rewound = (*local)->SetPosition(0); !rewound) return core::Fail(rewound.error());
    return local;
}

// The underlying file is not read even if it exists, since creating starts from empty content.
IFileInterface::StreamResult FileInterfaceSandbox::CreateFile(std::string_view path) {
    auto mapped = Map(path);
    if (!mapped) return core::Fail(mapped.error());
    // operator[] adds an empty record for an unknown path, and a deleted file has an empty record
    // too, so the single test below covers both. Creating a deleted file therefore brings it back.
    auto& recorded = _originalToSandboxFile[mapped->original];
    if (!recorded) recorded = mapped->local;
    if (auto parent = MakeLocalParent(*recorded); !parent) return core::Fail(parent.error());
    return _local.CreateFile(*recorded);
}

core::Result<std::unique_ptr<ILockFile>> FileInterfaceSandbox::CreateLockFile(std::string_view) {
    return core::Fail(core::ErrorCode::Unavailable, "Sandbox does not support locks");
}

// The first open of an untouched file copies it into the cache, even if the caller then only
// reads, because the returned stream is writable and must not reach the underlying file. Later
// opens find the record and use the local copy directly.
IFileInterface::StreamResult FileInterfaceSandbox::OpenFile(std::string_view path) {
    auto mapped = Map(path);
    if (!mapped) return core::Fail(mapped.error());
    auto found = _originalToSandboxFile.find(mapped->original);
    if (found == _originalToSandboxFile.end()) {
        auto original = _originalFileInterface->OpenFile(mapped->original);
        if (!original) return original;
        auto local = CopyToLocal(**original, mapped->local);
        (*original)->Dispose();
        // Recorded only after a complete copy. A record for a failed one would make later opens
        // use a partial file and Finish write it to the underlying storage.
        if (local) _originalToSandboxFile[mapped->original] = mapped->local;
        return local;
    }
    // An empty record means deleted here. Falling through instead would show the underlying file,
    // which stays in place until Finish.
    if (!found->second) return core::Fail(Missing(path));
    return _local.OpenFile(*found->second);
}

// With no record the read goes straight to the underlying storage and adds none, so reading does
// not stage anything. Once there is a record, the local copy or the deletion decides.
IFileInterface::StreamResult FileInterfaceSandbox::OpenFileReadOnly(std::string_view path) {
    auto mapped = Map(path);
    if (!mapped) return core::Fail(mapped.error());
    auto found = _originalToSandboxFile.find(mapped->original);
    if (found == _originalToSandboxFile.end()) return _originalFileInterface->OpenFile(mapped->original);
    if (!found->second) return core::Fail(Missing(path));
    return _local.OpenFileReadOnly(*found->second);
}

// Deletion is staged even if the underlying storage has no such file; nothing is checked here. If
// removing the local copy fails, the record keeps pointing at it.
core::Status FileInterfaceSandbox::DeleteFile(std::string_view path) {
    auto mapped = Map(path);
    if (!mapped) return core::Fail(mapped.error());
    auto& recorded = _originalToSandboxFile[mapped->original];
    if (recorded) {
        if (auto removed = _local.DeleteFile(*recorded); !removed) return removed;
    }
    // The key stays with an empty value. Erasing it would let the underlying file show through
    // again.
    recorded.reset();
    return core::Ok();
}

// A move is staged as a copy to the destination plus a deletion of the source. Moving an untouched
// "a" to "b" leaves the records a: none and b: its local path; Finish then deletes "a" and writes
// "b" in the underlying storage.
core::Status FileInterfaceSandbox::MoveFile(std::string_view sourcePath, std::string_view destinationPath) {
    auto source = Map(sourcePath);
    if (!source) return core::Fail(source.error());
    auto destination = Map(destinationPath);
    if (!destination) return core::Fail(destination.error());
    auto found = _originalToSandboxFile.find(source->original);
    // Three cases: no record reads the underlying file, a record with a path reads the local copy,
    // and an empty record means the source was deleted here.
    StreamResult from = found == _originalToSandboxFile.end() ? _originalFileInterface->OpenFile(source->original)
                        : found->second                       ? _local.OpenFile(*found->second)
                                                              : StreamResult(core::Fail(Missing(sourcePath)));
    if (!from) return core::Fail(from.error());
    auto to = CopyToLocal(**from, destination->local);
    (*from)->Dispose();
    if (!to) return core::Fail(to.error());
    (*to)->Dispose();
    // The source's old local copy would otherwise still be listed by GetFiles.
    if (found != _originalToSandboxFile.end() && found->second && *found->second != destination->local) {
        if (auto removed = _local.DeleteFile(*found->second); !removed) return removed;
    }
    // For a source that had no record, operator[] adds one, which hides the underlying file from
    // now on. Both records change only after the copy has succeeded.
    _originalToSandboxFile[source->original].reset();
    _originalToSandboxFile[destination->original] = destination->local;
    return core::Ok();
}

core::Result<bool> FileInterfaceSandbox::FileExists(std::string_view path) {
    auto mapped = Map(path);
    if (!mapped) return core::Fail(mapped.error());
    auto found = _originalToSandboxFile.find(mapped->original);
    // A record settles the answer in either direction, whatever the underlying storage holds.
    if (found != _originalToSandboxFile.end()) return found->second.has_value();
    return _originalFileInterface->FileExists(mapped->original);
}

core::Status FileInterfaceSandbox::CreateDirectory(std::string_view path) {
    auto mapped = Map(path);
    if (!mapped) return core::Fail(mapped.error());
    auto found = _directories.find(mapped->original);
    // Only a directory already recorded as created can be skipped. One recorded as deleted has
    // lost its local directory and needs it made again.
    if (found != _directories.end() && found->second) return core::Ok();
    if (auto created = _local.CreateDirectory(mapped->local); !created) return created;
    // Recorded after the local directory exists, since GetDirectories finds new directories by
    // listing the cache and not by reading the map.
    _directories[mapped->original] = true;
    return core::Ok();
}

core::Status FileInterfaceSandbox::DeleteDirectory(std::string_view path) {
    auto mapped = Map(path);
    if (!mapped) return core::Fail(mapped.error());
    auto found = _directories.find(mapped->original);
    if (found == _directories.end() || !found->second) return core::Ok();
    if (auto removed = nio::RemoveEmptyDirectory(mapped->local); !removed) return removed;
    // Set to false and not erased: if the underlying storage has the same directory, lookups must
    // report it gone and Finish must delete it there.
    found->second = false;
    return core::Ok();
}

core::Result<bool> FileInterfaceSandbox::DirectoryExists(std::string_view path) {
    auto mapped = Map(path);
    if (!mapped) return core::Fail(mapped.error());
    auto found = _directories.find(mapped->original);
    if (found != _directories.end()) return found->second;
    return _originalFileInterface->DirectoryExists(mapped->original);
}

// Example: the underlying folder holds "a" and "b", "b" is deleted here and "c" created. The first
// part lists "a" and drops "b" for its empty record, the second adds "c". The set lists a file
// found on both sides once and returns the result sorted.
IFileInterface::Paths FileInterfaceSandbox::GetFiles(std::string_view path, std::optional<std::string_view> filter,
                                                     SearchOption option) {
    auto mapped = Map(path);
    if (!mapped) return core::Fail(mapped.error());
    std::set<std::string> listed;
    auto there = _originalFileInterface->DirectoryExists(mapped->original);
    if (!there) return core::Fail(there.error());
    // A directory may exist only in the sandbox, in which case the underlying storage is not asked
    // to list it.
    if (*there) {
        auto files = _originalFileInterface->GetFiles(mapped->original, filter, option);
        if (!files) return files;
        for (const std::string& file : *files) {
            auto found =
                _originalToSandboxFile.find(JoinUnderRoot(RootPath(), RelativeToRoot(RootPath(), file).value_or("")));
            // Only an empty record hides a file. A file with a local copy still exists and stays
            // in the list.
            if (found == _originalToSandboxFile.end() || found->second) listed.insert(file);
        }
    }
    if (nio::IsDirectory(mapped->local)) {
        // The local listing is taken unfiltered because the filter is applied below, by a
        // different rule than the one _local uses.
        auto local = _local.GetFiles(mapped->local, std::nullopt, option);
        if (!local) return local;
        for (const std::string& file : *local)
            if (!filter || file.find(*filter) != std::string::npos) listed.insert(OriginalPathOf(file));
    }
    return std::vector<std::string>(listed.begin(), listed.end());
}

// Merges like GetFiles, with _directories deciding what is hidden. The local side also contains
// parent directories made for staged files, so these are listed without having a record of their
// own.
IFileInterface::Paths FileInterfaceSandbox::GetDirectories(std::string_view path,
                                                           std::optional<std::string_view> filter,
                                                           SearchOption option) {
    auto mapped = Map(path);
    if (!mapped) return core::Fail(mapped.error());
    std::set<std::string> listed;
    auto there = _originalFileInterface->DirectoryExists(mapped->original);
    if (!there) return core::Fail(there.error());
    if (*there) {
        auto directories = _originalFileInterface->GetDirectories(mapped->original, filter, option);
        if (!directories) return directories;
        for (const std::string& directory : *directories) {
            auto found =
                _directories.find(JoinUnderRoot(RootPath(), RelativeToRoot(RootPath(), directory).value_or("")));
            if (found == _directories.end() || found->second) listed.insert(directory);
        }
    }
    if (nio::IsDirectory(mapped->local)) {
        auto local = _local.GetDirectories(mapped->local, std::nullopt, option);
        if (!local) return local;
        for (const std::string& directory : *local)
            if (!filter || directory.ends_with(*filter)) listed.insert(OriginalPathOf(directory));
    }
    return std::vector<std::string>(listed.begin(), listed.end());
}

core::Status FileInterfaceSandbox::Finish() {
    // The map is sorted and a path sorts before its extensions, so "/r/a" is created ahead of
    // "/r/a/b". Creating directories before the files lets a file staged in a new directory find
    // it there.
    for (const auto& [directory, created] : _directories) {
        if (!created) continue;
        auto there = _originalFileInterface->DirectoryExists(directory);
        if (!there) return core::Fail(there.error());
        if (!*there) {
            if (auto made = _originalFileInterface->CreateDirectory(directory); !made) return made;
        }
    }
    for (const auto& [original, local] : _originalToSandboxFile) {
        if (!local) {
            if (auto removed = _originalFileInterface->DeleteFile(original); !removed) return removed;
            continue;
        }
        auto from = _local.OpenFileReadOnly(*local);
        if (!from) return core::Fail(from.error());
        auto to = _originalFileInterface->CreateFile(original);
        if (!to) return core::Fail(to.error());
        // The flush runs only if the copy succeeded, and its failure counts as a failed copy.
        // Disposing does not report a flush error, so it has to be caught here. Both streams are
        // closed before the result is checked, so a failure leaves neither open.
        core::Status copied = CopyStream(**from, **to).and_then([&] { return (*to)->Flush(); });
        (*to)->Dispose();
        (*from)->Dispose();
        if (!copied) return copied;
        // Once the records are cleared, a remaining local copy would still turn up in GetFiles.
        if (auto removed = _local.DeleteFile(*local); !removed) return removed;
    }
    // Deletions come last so that the file changes above still find their directories. Parents are
    // visited first here too; if deleting a parent took its children along, the existence check
    // skips them.
    for (const auto& [directory, created] : _directories) {
        if (created) continue;
        auto there = _originalFileInterface->DirectoryExists(directory);
        if (!there) return core::Fail(there.error());
        if (*there) {
            if (auto removed = _originalFileInterface->DeleteDirectory(directory); !removed) return removed;
        }
    }
    // Reached only when every change has been applied; an early return keeps the records.
    _originalToSandboxFile.clear();
    _directories.clear();
    return core::Ok();
}

}  // namespace storage
