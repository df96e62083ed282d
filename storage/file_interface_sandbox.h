#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "storage/file_interface.h"
#include "storage/simple_file_interface.h"

namespace storage {

// A copy-on-write layer in front of another storage: reads fall through to it until a file is
// written or deleted here, and Finish() applies every staged change to it at once. Until then the
// underlying storage is untouched. Local copies live in "SANDBOX" under the app's temporary cache
// folder; paths outside the underlying root are refused with "Using bad path".
//
// As specified, and relied on by no caller: DeleteDirectory ignores a directory not created in the
// sandbox; OpenFileReadOnly of an untouched file is the underlying OpenFile; MoveFile does not
// refuse an existing destination; the filters differ from SimpleFileInterface's for the local part
// (files: contains, directories: ends with); making a sandbox wipes the files of the shared
// "SANDBOX" folder.
class FileInterfaceSandbox final : public IFileInterface {
public:
    static core::Result<std::unique_ptr<FileInterfaceSandbox>> Create(std::shared_ptr<IFileInterface> original,
                                                                      const std::string& temporaryCacheFolder);

    IFileInterface& Original() const { return *_originalFileInterface; }

    // The underlying root.
    const std::string& RootPath() const override { return _originalFileInterface->RootPath(); }
    StreamResult CreateFile(std::string_view path) override;
    // "Sandbox does not support locks".
    core::Result<std::unique_ptr<ILockFile>> CreateLockFile(std::string_view path) override;
    StreamResult OpenFile(std::string_view path) override;
    StreamResult OpenFileReadOnly(std::string_view path) override;
    core::Status DeleteFile(std::string_view path) override;
    core::Status MoveFile(std::string_view sourcePath, std::string_view destinationPath) override;
    core::Result<bool> FileExists(std::string_view path) override;
    core::Status CreateDirectory(std::string_view path) override;
    core::Status DeleteDirectory(std::string_view path) override;
    core::Result<bool> DirectoryExists(std::string_view path) override;
    Paths GetFiles(std::string_view path, std::optional<std::string_view> filter, SearchOption option) override;
    Paths GetDirectories(std::string_view path, std::optional<std::string_view> filter, SearchOption option) override;

    // Applies the staged changes: directories created, files deleted or written, directories
    // deleted, in that order; then the sandbox is empty and can be used again. Stops at the first
    // failure, leaving what was applied so far applied.
    core::Status Finish();

    std::string ToString() const override { return "FileInterfaceSandbox(" + RootPath() + ")"; }
    std::string TypeName() const override { return "FileInterfaceSandbox"; }

private:
    struct Mapped {
        std::string original;  // the underlying path, normalised
        std::string local;     // where its local copy lives
    };
    FileInterfaceSandbox(std::shared_ptr<IFileInterface> original, std::string localCachePath);
    core::Result<Mapped> Map(std::string_view path) const;
    std::string OriginalPathOf(const std::string& localPath) const;
    core::Status MakeLocalParent(const std::string& localPath);
    StreamResult CopyToLocal(Stream& source, const std::string& localPath);

    std::shared_ptr<IFileInterface> _originalFileInterface;
    std::string _localCachePath;
    SimpleFileInterface _local;
    // A none value: the file is deleted in the sandbox.
    std::map<std::string, std::optional<std::string>> _originalToSandboxFile;
    // true: created in the sandbox; false: deleted in it.
    std::map<std::string, bool> _directories;
};

}  // namespace storage
