#pragma once
#include <cstdint>

namespace platform::native_io {

// C standard I/O on a stream handle, for the shared app storage and for descriptors another app's
// file service hands over. Plain integers and handles in and out, as the callers above keep their
// own error texts: a failing call leaves errno saying why.
//
// Every stream is opened close-on-exec, so a child process never inherits (and so never keeps
// alive) a lock of ours. Switching between reading and writing on one handle inserts the seek that
// ISO C requires there, so callers may read right after writing and the reverse.
struct NativeFile;
using FileHandle = NativeFile*;

// `mode` is a C stream mode ("r", "r+", "w", "w+", "a", "a+"). Null on failure.
FileHandle OpenFile(const char* path, const char* mode);
// A stream on a duplicate of `descriptor` (which stays the caller's), rewound. Null on failure.
FileHandle OpenFD(int descriptor, const char* mode);
// 0 on success; 0 for a null handle. Closing drops the handle's locks.
int CloseFile(FileHandle file);
int FlushFile(FileHandle file);
// whence: 0 start, 1 current, 2 end. 0 on success.
int SeekFile(FileHandle file, std::int64_t offset, int whence);
// Bytes read (0 at the end), or -1 when the read failed before any byte arrived.
std::int64_t ReadFile(FileHandle file, void* buffer, std::int64_t count);
// Bytes written; fewer than `count` means the write failed.
std::int64_t WriteFile(FileHandle file, const void* buffer, std::int64_t count);
// Sets the length of the underlying file; buffered bytes are written first, so none land past the
// new end later, and the position is kept. 0 on success.
int TruncateFile(FileHandle file, std::int64_t length);
// -1 on failure.
std::int64_t PositionInFile(FileHandle file);
std::int64_t GetLengthOfFile(FileHandle file);

// An exclusive lock of the whole file (flock), never waiting: a lock held through another open of
// the file, in this process or another, fails at once with EWOULDBLOCK. 0, or the error number.
int LockFile(FileHandle file);
int UnlockFile(FileHandle file);

// An exclusive lock of a byte range, owned by this open of the file (an open-file-description lock):
// unlike classic record locks it conflicts with other opens in this process too, and closing some
// other descriptor of the same file does not drop it. Never waits. 0, or the error number.
int LockRange(FileHandle file, std::int64_t start, std::int64_t length);
int UnlockRange(FileHandle file, std::int64_t start, std::int64_t length);

}  // namespace platform::native_io
