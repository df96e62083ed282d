#pragma once
#include <memory>

#include "storage/lock_file.h"
#include "storage/stream.h"

namespace storage {

// A lock of the byte range of a stream, which it owns. The file is made one byte long (255) so
// the range is never empty. With a NativeFileStream the lock belongs to this stream alone: another
// stream on the file conflicts with it, in this process too.
class SimpleLockFile final : public ILockFile {
public:
    static core::Result<std::unique_ptr<SimpleLockFile>> Create(std::unique_ptr<Stream> fileStream);
    ~SimpleLockFile() override;

    // The platform's own failure, at once, when another holder has the range.
    core::Status Lock() override;
    core::Status Unlock() override;
    void Dispose() override;

    // Null once disposed.
    Stream* GetStream() const { return _fileStream.get(); }

private:
    explicit SimpleLockFile(std::unique_ptr<Stream> fileStream) : _fileStream(std::move(fileStream)) {}
    std::unique_ptr<Stream> _fileStream;
};

}  // namespace storage
