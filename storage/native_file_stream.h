#pragma once
#include <atomic>
#include <string>

#include "platform/native_io/native_file.h"
#include "storage/stream.h"

namespace storage {

// A Stream over a handle of the native I/O layer, which it owns. Range locks are
// open-file-description locks: they belong to this stream, so a second stream on the same file,
// in this process or another, conflicts with them.
class NativeFileStream : public Stream {
public:
    // `name` is the file's path (or what stands for it) in failure texts.
    NativeFileStream(platform::native_io::FileHandle file, bool canRead, bool canWrite, std::string name);
    ~NativeFileStream() override;

    bool CanRead() const override { return IsOpen() && _canRead; }
    bool CanWrite() const override { return IsOpen() && _canWrite; }
    bool CanSeek() const override { return IsOpen(); }

    core::Result<std::int64_t> Length() override;
    core::Result<std::int64_t> Position() override;
    core::Status SetPosition(std::int64_t position) override;
    core::Result<std::int64_t> Seek(std::int64_t offset, SeekOrigin origin) override;
    core::Status SetLength(std::int64_t length) override;
    core::Status Flush() override;
    core::Status LockRange(std::int64_t position, std::int64_t length) override;
    core::Status UnlockRange(std::int64_t position, std::int64_t length) override;
    void Dispose() override;
    bool IsOpen() const override { return _file.load(std::memory_order_acquire) != nullptr; }

protected:
    core::Result<std::size_t> ReadSome(std::span<std::uint8_t> buffer) override;
    core::Status WriteAll(std::span<const std::uint8_t> buffer) override;

    platform::native_io::FileHandle Handle() const { return _file.load(std::memory_order_acquire); }
    // Takes the handle away, once: whoever gets it closes it.
    platform::native_io::FileHandle TakeHandle() { return _file.exchange(nullptr, std::memory_order_acq_rel); }
    core::Error Failed(const char* what, int error) const;

private:
    std::atomic<platform::native_io::FileHandle> _file;
    bool _canRead;
    bool _canWrite;
    std::string _name;
};

}  // namespace storage
