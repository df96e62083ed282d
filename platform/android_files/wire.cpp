/*
 * Encodes and decodes payloads and moves them over a socket as frames, with at most one descriptor
 * kept per frame. Writer appends fields to a byte string; Reader takes them off the front in the
 * same order, since nothing in the bytes names a field or its type. SendFrame and ReceiveFrame
 * agree on the header layout and size limit, and loop until the whole frame has passed, because a
 * stream socket may split it anywhere.
 */
#include "platform/android_files/wire.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform::android::wire {

Writer& Writer::U8(std::uint8_t value) {
    _bytes += static_cast<char>(value);
    return *this;
}

Writer& Writer::I64(std::int64_t value) {
    auto bits = static_cast<std::uint64_t>(value);
    // Low byte first, whatever the machine's own order: 258 goes out as 2, 1 and six zeros. The
    // shifts work on the unsigned copy, so -1 is simply eight 0xFF bytes.
    for (int i = 0; i < 8; ++i) _bytes += static_cast<char>((bits >> (8 * i)) & 0xFF);
    return *this;
}

Writer& Writer::String(std::string_view value) {
    I64(static_cast<std::int64_t>(value.size()));
    _bytes.append(value);
    return *this;
}

Writer& Writer::OptionalString(const std::optional<std::string>& value) {
    Bool(value.has_value());
    if (value) String(*value);
    return *this;
}

Writer& Writer::Strings(const std::vector<std::string>& values) {
    I64(static_cast<std::int64_t>(values.size()));
    for (const std::string& value : values) String(value);
    return *this;
}

// The other reads end up here, so one short read makes all later ones fail and a caller may check
// once at the end. The view taken points into the caller's payload, which must outlive the Reader.
bool Reader::Take(std::size_t count, std::string_view& taken) {
    if (!_ok || count > _bytes.size()) return _ok = false;
    taken = _bytes.substr(0, count);
    _bytes.remove_prefix(count);
    return true;
}

bool Reader::U8(std::uint8_t& value) {
    std::string_view taken;
    if (!Take(1, taken)) return false;
    value = static_cast<std::uint8_t>(taken[0]);
    return true;
}

bool Reader::I64(std::int64_t& value) {
    std::string_view taken;
    if (!Take(8, taken)) return false;
    std::uint64_t bits = 0;
    // Through uint8_t first: a plain char of 0x80 or more may be negative, and widening it would
    // set all the higher bits.
    for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(taken[i])) << (8 * i);
    value = static_cast<std::int64_t>(bits);
    return true;
}

bool Reader::Bool(bool& value) {
    std::uint8_t byte = 0;
    // A byte of 2 or more was read successfully, so the failure has to be recorded here.
    if (!U8(byte) || byte > 1) return _ok = false;
    value = byte == 1;
    return true;
}

bool Reader::String(std::string& value) {
    std::int64_t size = 0;
    std::string_view taken;
    // A negative length is refused before the cast would turn it into a huge unsigned one.
    if (!I64(size) || size < 0 || !Take(static_cast<std::size_t>(size), taken)) return _ok = false;
    value.assign(taken);
    return true;
}

bool Reader::OptionalString(std::optional<std::string>& value) {
    bool present = false;
    if (!Bool(present)) return false;
    if (!present) {
        value.reset();
        return true;
    }
    // If the text then proves short, value is left holding an empty string, so the result must be
    // checked before value is used.
    value.emplace();
    return String(*value);
}

bool Reader::Strings(std::vector<std::string>& values) {
    std::int64_t count = 0;
    // Each string takes at least its 8-byte length, which bounds a forged count.
    if (!I64(count) || count < 0 || static_cast<std::uint64_t>(count) > _bytes.size() / 8) return _ok = false;
    values.resize(static_cast<std::size_t>(count));
    for (std::string& value : values)
        if (!String(value)) return false;
    return true;
}

namespace {

bool SendAll(int socket, const char* data, std::size_t size) {
    while (size > 0) {
        // MSG_NOSIGNAL turns a vanished peer into an error return instead of a SIGPIPE that would
        // end the process.
        ssize_t sent = ::send(socket, data, size, MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

bool ReceiveAll(int socket, char* data, std::size_t size) {
    while (size > 0) {
        ssize_t got = ::recv(socket, data, size, 0);
        if (got < 0 && errno == EINTR) continue;
        // Zero means the peer closed its end; inside a frame that is a failure like any other.
        if (got <= 0) return false;
        data += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

}  // namespace

// Header and payload go out in separate calls, so two threads must not send on the same socket at
// once or their frames would mix.
bool SendFrame(int socket, std::string_view payload, int descriptor) {
    if (payload.size() > kMaxFrame) return false;
    char header[4];
    for (int i = 0; i < 4; ++i) header[i] = static_cast<char>((payload.size() >> (8 * i)) & 0xFF);
    if (descriptor < 0) return SendAll(socket, header, 4) && SendAll(socket, payload.data(), payload.size());

    // A descriptor needs at least one byte of ordinary data to travel with, so it is attached to
    // the header.
    iovec part{header, 4};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    cmsghdr* rights = CMSG_FIRSTHDR(&message);
    rights->cmsg_level = SOL_SOCKET;
    rights->cmsg_type = SCM_RIGHTS;
    rights->cmsg_len = CMSG_LEN(sizeof(int));
    std::memcpy(CMSG_DATA(rights), &descriptor, sizeof(int));
    ssize_t sent;
    do {
        sent = ::sendmsg(socket, &message, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    if (sent <= 0) return false;
    // If only part of the header went, say 1 byte, the other 3 follow without the descriptor,
    // which has already been sent.
    return SendAll(socket, header + sent, 4 - static_cast<std::size_t>(sent)) &&
           SendAll(socket, payload.data(), payload.size());
}

bool ReceiveFrame(int socket, std::string& payload, int& descriptor) {
    descriptor = -1;
    char header[4];
    iovec part{header, 4};
    // Room for four descriptors though one is kept; if more arrive, the kernel sets MSG_CTRUNC and
    // the frame is refused below.
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * 4)] = {};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    ssize_t got;
    do {
        got = ::recvmsg(socket, &message, MSG_CMSG_CLOEXEC);
    } while (got < 0 && errno == EINTR);
    if (got <= 0) return false;
    // Only the first descriptor of a frame is ours to keep; any others are closed, not leaked.
    for (cmsghdr* c = CMSG_FIRSTHDR(&message); c; c = CMSG_NXTHDR(&message, c)) {
        if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS) continue;
        std::size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (std::size_t i = 0; i < count; ++i) {
            int received;
            std::memcpy(&received, CMSG_DATA(c) + i * sizeof(int), sizeof(int));
            if (descriptor < 0)
                descriptor = received;
            else
                ::close(received);
        }
    }
    auto fail = [&] {
        if (descriptor >= 0) ::close(descriptor);
        descriptor = -1;
        return false;
    };
    // Checked after the loop, so that a descriptor which did arrive is known and gets closed.
    if ((message.msg_flags & MSG_CTRUNC) != 0) return fail();
    if (!ReceiveAll(socket, header + got, 4 - static_cast<std::size_t>(got))) return fail();
    std::uint32_t size = 0;
    for (int i = 0; i < 4; ++i) size |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(header[i])) << (8 * i);
    // Checked before the resize, so a bad header cannot make this side allocate more than 16 MiB.
    if (size > kMaxFrame) return fail();
    payload.resize(size);
    if (!ReceiveAll(socket, payload.data(), size)) return fail();
    return true;
}

bool PeerIsSameUser(int socket) {
    ucred peer{};
    socklen_t length = sizeof peer;
    if (::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0) return false;
    return peer.uid == ::geteuid();
}

}  // namespace platform::android::wire
