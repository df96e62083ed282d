/*
 * Opens the two ends of Unix-domain stream sockets named by a path. ListenAt calls ConnectTo on
 * its own path first, and removes the socket file and binds afresh only if nothing answers.
 * Failures come back as a Result with the system's reason; a returned descriptor is the caller's
 * to close.
 */
#include "platform/android_files/unix_socket.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/os_error.h"

namespace platform::android {

namespace {

core::Result<sockaddr_un> AddressOf(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The terminating zero must fit too, hence >=: with Linux's 108-byte sun_path, 107 characters
    // pass and 108 fail.
    if (path.size() >= sizeof address.sun_path) return core::Fail(OsError("socket path too long:", path, ENAMETOOLONG));
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

}  // namespace

core::Result<int> ConnectTo(const std::string& path) {
    auto address = AddressOf(path);
    if (!address) return core::Fail(address.error());
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return core::Fail(OsError("cannot make a socket for", path, errno));
    int result;
    do {
        result = ::connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // Saved before close, which may overwrite errno.
        int error = errno;
        ::close(fd);
        return core::Fail(OsError("cannot connect to", path, error));
    }
    return fd;
}

core::Result<int> ListenAt(const std::string& path) {
    auto address = AddressOf(path);
    if (!address) return core::Fail(address.error());
    // A socket file outlives its process and would make bind fail, so it must be unlinked, but not
    // while a service still answers there.
    if (auto live = ConnectTo(path)) {
        ::close(*live);
        return core::Fail(OsError("a service already answers at", path, EADDRINUSE));
    }
    ::unlink(path.c_str());
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return core::Fail(OsError("cannot make a socket for", path, errno));
    // The folder of the sockets is the user's alone; the socket is too.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 ||
        ::chmod(path.c_str(), 0600) != 0 || ::listen(fd, 64) != 0) {
        int error = errno;
        ::close(fd);
        return core::Fail(OsError("cannot listen at", path, error));
    }
    return fd;
}

// Shutdown leaves the descriptor number reserved, so no other file can take it while threads still
// use it.
void WakeAll(int socket) {
    if (socket >= 0) ::shutdown(socket, SHUT_RDWR);
}

}  // namespace platform::android
