#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::android::wire {

// The simulated file service's messages: a 4-byte little-endian length, then the payload; a
// descriptor rides along with a frame as SCM_RIGHTS, as the platform hands descriptors between
// apps. The other side is another app: everything read is checked, nothing trusted.

constexpr std::uint32_t kMaxFrame = 16u << 20;

// Frame kinds and service calls, the first byte of a payload.
enum class Op : std::uint8_t {
    Bind = 1,         // client → service: a binding; answered later by Bound, NullBinding or Disconnect
    Calls = 2,        // client → service: this connection carries calls
    Bound = 3,        // service → client
    NullBinding = 4,  // service → client
    Disconnect = 5,   // service → client: the service let the binding go
    CreateFile = 10,
    OpenFile,
    Exists,
    Delete,
    CreateDirectory,
    ListFiles,
    ListDirectories,
    MoveFile,
    GetLastModified,
};

class Writer {
public:
    Writer& U8(std::uint8_t value);
    Writer& I64(std::int64_t value);
    Writer& Bool(bool value) { return U8(value ? 1 : 0); }
    Writer& String(std::string_view value);
    Writer& OptionalString(const std::optional<std::string>& value);
    Writer& Strings(const std::vector<std::string>& values);
    const std::string& Bytes() const { return _bytes; }

private:
    std::string _bytes;
};

// Every read fails (and the reader stays failed) once the payload runs short or is malformed.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}
    bool U8(std::uint8_t& value);
    bool I64(std::int64_t& value);
    bool Bool(bool& value);
    bool String(std::string& value);
    bool OptionalString(std::optional<std::string>& value);
    bool Strings(std::vector<std::string>& values);
    bool AtEnd() const { return _ok && _bytes.empty(); }

private:
    bool Take(std::size_t count, std::string_view& taken);
    std::string_view _bytes;
    bool _ok = true;
};

// Whole frames, retrying interrupted calls. `descriptor` (-1 for none) is sent with the frame.
bool SendFrame(int socket, std::string_view payload, int descriptor = -1);
// A descriptor that came with the frame is put in `descriptor` (close-on-exec), else -1. False at
// the end of the stream, on an error or on a malformed frame.
bool ReceiveFrame(int socket, std::string& payload, int& descriptor);

// Whether the process at the other end of a connected Unix socket runs as this user.
bool PeerIsSameUser(int socket);

}  // namespace platform::android::wire
