/*
 * Runs a file service behind a Unix socket, with switches that make it slow, silent, failing or
 * dead. One thread accepts clients and each client gets its own thread, whose first frame chooses
 * between a binding, held open until either side ends it, and a series of calls. _mutex guards the
 * switches, the socket lists and the connection list, and is released during delays and file work.
 * Die wakes the threads but joins none; the destructor does the joining.
 */
#include "platform/android_files/file_service_host.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/android_files/service_calls.h"
#include "platform/android_files/simulated_device.h"
#include "platform/android_files/unix_socket.h"
#include "platform/android_files/wire.h"
#include "platform/native_io/native_fs.h"
#include "platform/os_error.h"

namespace platform::android {

namespace nio = platform::native_io;

core::Result<std::unique_ptr<FileServiceHost>> FileServiceHost::Start(const std::string& deviceFolder,
                                                                      const std::string& packageName) {
    // The name is checked before any path is built from it or any folder is made.
    if (auto valid = CheckPackageName(packageName); !valid) return core::Fail(valid.error());
    std::string storage = android::StorageFolder(deviceFolder, packageName);
    if (auto made = nio::CreateDirectories(storage); !made) return core::Fail(made.error());
    if (auto made = nio::CreateDirectories(ServicesFolder(deviceFolder)); !made) return core::Fail(made.error());
    // Mode 0700 lets only the owner enter the folder that holds the sockets.
    if (::chmod(ServicesFolder(deviceFolder).c_str(), 0700) != 0)
        return core::Fail(OsError("cannot protect", ServicesFolder(deviceFolder), errno));
    std::string socketPath = ServiceSocket(deviceFolder, packageName);
    auto listener = ListenAt(socketPath);
    if (!listener) return core::Fail(listener.error());
    std::unique_ptr<FileServiceHost> host(new FileServiceHost(packageName, storage, socketPath, *listener));
    // The thread starts only after the host is complete. Its bare pointer stays valid because the
    // destructor joins the thread.
    host->_acceptor = std::thread([raw = host.get()] { raw->AcceptLoop(); });
    return host;
}

FileServiceHost::FileServiceHost(std::string packageName, std::string storageFolder, std::string socketPath,
                                 int listener)
    : _packageName(std::move(packageName)),
      _storageFolder(std::move(storageFolder)),
      _socketPath(std::move(socketPath)),
      _listener(listener) {}

FileServiceHost::~FileServiceHost() {
    // The order matters: Die wakes the threads, joining the acceptor ensures that no connection is
    // added, and only then are the connections joined. The listener is closed last because the
    // acceptor uses it.
    Die();
    if (_acceptor.joinable()) _acceptor.join();
    std::list<Connection> connections;
    {
        std::lock_guard lock(_mutex);
        // The joins must happen without the lock, since each ending thread takes it in DropSocket
        // and to set `done`. Swapping a std::list keeps its elements in place, so the threads'
        // references stay valid.
        connections.swap(_connections);
    }
    for (Connection& connection : connections) connection.thread.join();
    ::close(_listener);
}

// May run on a connection's own thread, through AfterCall, so it must not join anything. Repeated
// calls do nothing, and a dead host stays dead.
void FileServiceHost::Die() {
    std::lock_guard lock(_mutex);
    if (_dead) return;
    _dead = true;
    ::unlink(_socketPath.c_str());
    WakeAll(_listener);
    for (int socket : _sockets) WakeAll(socket);
    _changed.notify_all();
}

// Ends the bindings only; sockets that serve calls carry on. Each binding's thread closes its own
// socket once its read ends.
void FileServiceHost::Disconnect() {
    std::lock_guard lock(_mutex);
    for (int socket : _bindings) {
        wire::SendFrame(socket, std::string(1, static_cast<char>(wire::Op::Disconnect)));
        WakeAll(socket);
    }
    _bindings.clear();
}

void FileServiceHost::AcceptLoop() {
    for (;;) {
        int socket = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0) {
            // An interrupted accept, or a client that left before being accepted, does not end the
            // loop.
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;
        }
        std::lock_guard lock(_mutex);
        // _dead is tested under the lock: a socket accepted while Die was running is not in
        // _sockets, so Die could not have woken it.
        if (_dead || !wire::PeerIsSameUser(socket)) {
            ::close(socket);
            if (_dead) return;
            continue;
        }
        // Finished threads are joined at each new connection so they do not pile up. Joining under
        // the lock cannot block for long, because `done` is set as the thread's last step under
        // the same lock.
        _connections.remove_if([](Connection& connection) {
            if (!connection.done) return false;
            connection.thread.join();
            return true;
        });
        _sockets.push_back(socket);
        // The list never moves its elements, so the thread can hold this reference while others
        // are added or removed.
        Connection& connection = _connections.emplace_back();
        connection.thread = std::thread([this, socket, &connection] {
            Serve(socket);
            DropSocket(socket);
            std::lock_guard done(_mutex);
            connection.done = true;
        });
    }
}

void FileServiceHost::DropSocket(int socket) {
    // Removing and closing under one lock keeps Die and Disconnect from waking a descriptor number
    // the system has already given to another file.
    std::lock_guard lock(_mutex);
    std::erase(_sockets, socket);
    std::erase(_bindings, socket);
    ::close(socket);
}

bool FileServiceHost::Sleep(std::chrono::milliseconds delay) {
    std::unique_lock lock(_mutex);
    // Gives true after the full delay and false as soon as the service dies. The predicate also
    // covers a death before the wait began.
    return !_changed.wait_for(lock, delay, [this] { return _dead; });
}

void FileServiceHost::Serve(int socket) {
    std::string payload;
    int descriptor = -1;
    if (!wire::ReceiveFrame(socket, payload, descriptor)) return;
    if (descriptor >= 0) ::close(descriptor);
    // The opening frame must be exactly one byte, the operation; anything else ends the
    // connection.
    if (payload.size() != 1) return;
    if (payload[0] == static_cast<char>(wire::Op::Bind)) ServeBinding(socket);
    if (payload[0] == static_cast<char>(wire::Op::Calls)) ServeCalls(socket);
}

void FileServiceHost::ServeBinding(int socket) {
    std::chrono::milliseconds delay;
    {
        std::lock_guard lock(_mutex);
        _bindings.push_back(socket);
        delay = _bindDelay;
    }
    if (!Sleep(delay)) return;
    wire::Op answer;
    {
        std::lock_guard lock(_mutex);
        if (_dead) return;
        // A Disconnect during the delay has emptied _bindings, so a binding let go early gets no
        // late answer.
        bool bound = std::find(_bindings.begin(), _bindings.end(), socket) != _bindings.end();
        if (!bound) return;
        answer = _nullBinding ? wire::Op::NullBinding : wire::Op::Bound;
        // With _neverAnswer the client hears nothing, but its connection stays open as a normal
        // binding would.
        if (!_neverAnswer) wire::SendFrame(socket, std::string(1, static_cast<char>(answer)));
    }
    // The binding lasts until the client lets it go or the service dies.
    std::string ignored;
    int descriptor = -1;
    while (wire::ReceiveFrame(socket, ignored, descriptor))
        if (descriptor >= 0) ::close(descriptor);
}

void FileServiceHost::ServeCalls(int socket) {
    std::string payload;
    int received = -1;
    while (wire::ReceiveFrame(socket, payload, received)) {
        if (received >= 0) ::close(received);
        wire::Reader request(payload);
        std::uint8_t op = 0;
        if (!request.U8(op)) return;
        std::chrono::milliseconds delay;
        {
            // Read again for each call, so a new delay also applies to connections already open.
            std::lock_guard lock(_mutex);
            delay = _callDelay;
        }
        if (!Sleep(delay)) return;
        CallReply reply;
        {
            std::unique_lock lock(_mutex);
            if (_failNext) {
                // The exchange clears the message, so just one call fails, and its file operation
                // is not carried out.
                reply.payload = ErrorReply(*std::exchange(_failNext, std::nullopt));
            } else {
                // The switch waits for a CreateFile or OpenFile; other calls in between are served
                // normally and leave it set.
                bool noDescriptor = _noDescriptorNext && (op == static_cast<std::uint8_t>(wire::Op::CreateFile) ||
                                                          op == static_cast<std::uint8_t>(wire::Op::OpenFile));
                // File work runs without the lock, so a slow call holds up neither other clients
                // nor Die.
                lock.unlock();
                if (noDescriptor) {
                    reply.payload = std::string(1, '\0') + std::string(1, '\0');
                    lock.lock();
                    _noDescriptorNext = false;
                } else {
                    reply = ServeCall(_storageFolder, static_cast<wire::Op>(op), request);
                }
            }
        }
        bool sent = wire::SendFrame(socket, reply.payload, reply.descriptor);
        if (reply.descriptor >= 0) ::close(reply.descriptor);
        // Counted after the reply has gone out, so the call that reaches a limit is still answered
        // before the service dies or disconnects.
        AfterCall();
        if (!sent) return;
    }
}

void FileServiceHost::AfterCall() {
    bool die = false, disconnect = false;
    {
        std::lock_guard lock(_mutex);
        ++_callsServed;
        // With DieAfterCalls(2), the first call brings the count to 1 and the second to 0, which
        // triggers Die. The reset makes the countdown run once.
        if (_dieAfter && --*_dieAfter <= 0) die = true, _dieAfter.reset();
        if (_disconnectAfter && --*_disconnectAfter <= 0) disconnect = true, _disconnectAfter.reset();
    }
    // Both take _mutex themselves, so they are called after the block above has released it.
    if (die) Die();
    if (disconnect) Disconnect();
}

void FileServiceHost::SetBindDelay(std::chrono::milliseconds delay) {
    std::lock_guard lock(_mutex);
    // A binding reads the delay once, when it arrives; one already waiting keeps the old value.
    _bindDelay = delay;
}

void FileServiceHost::SetNeverAnswer(bool never) {
    std::lock_guard lock(_mutex);
    _neverAnswer = never;
}

void FileServiceHost::SetNullBinding(bool null) {
    std::lock_guard lock(_mutex);
    _nullBinding = null;
}

void FileServiceHost::SetCallDelay(std::chrono::milliseconds delay) {
    std::lock_guard lock(_mutex);
    _callDelay = delay;
}

void FileServiceHost::FailNextCall(std::string message) {
    std::lock_guard lock(_mutex);
    _failNext = std::move(message);
}

void FileServiceHost::GiveNoDescriptorNextCall() {
    std::lock_guard lock(_mutex);
    _noDescriptorNext = true;
}

void FileServiceHost::DieAfterCalls(int calls) {
    // Zero or less acts at once, before the lock is taken, because Die locks it too.
    if (calls <= 0) return Die();
    std::lock_guard lock(_mutex);
    // The count starts from now, over all connections together, and replaces a countdown still
    // running.
    _dieAfter = calls;
}

void FileServiceHost::DisconnectAfterCalls(int calls) {
    if (calls <= 0) return Disconnect();
    std::lock_guard lock(_mutex);
    _disconnectAfter = calls;
}

int FileServiceHost::CallsServed() const {
    std::lock_guard lock(_mutex);
    return _callsServed;
}

}  // namespace platform::android
