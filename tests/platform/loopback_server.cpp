/*
 * Runs a cpp-httplib server on its own thread, answers GET requests from a script per path and
 * records what it saw; it also offers a port without a listener and a listener that never accepts.
 * Handle counts the request and copies its script under _mutex, then waits and fills in the
 * response with the lock released, so that requests can overlap. A body that is not empty is sent
 * after Handle has returned, by a callback that httplib calls piece by piece. Such a request stays
 * in flight until httplib releases that callback.
 */
#include "tests/platform/loopback_server.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace platform::testing {

// The port is bound before the thread starts, so _port is set by the time the thread listens. The
// wait at the end keeps the destructor from calling stop() on a server that has not begun to run.
LoopbackServer::LoopbackServer() : _server(std::make_unique<httplib::Server>()) {
    // Generous keep-alive limits, so that it is not the server that closes a connection between
    // requests: each reconnect would add a port to Connections().
    _server->set_keep_alive_max_count(1000);
    _server->set_keep_alive_timeout(30);
    _server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        Handle(request.path, request.remote_port, &response);
    });
    _port = _server->bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    // Makes listen_after_bind return, which ends the thread; only then can the join finish, and it
    // must, before the members the handler uses are destroyed.
    _server->stop();
    _thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

// Replaces an earlier script for the path. A request already being answered keeps the copy it
// took.
void LoopbackServer::Set(const std::string& path, Script script) {
    std::lock_guard lock(_mutex);
    _scripts[path] = std::move(script);
}

void LoopbackServer::Set(const std::string& path, std::string body, int status) {
    Script script;
    script.body = std::move(body);
    script.status = status;
    Set(path, std::move(script));
}

int LoopbackServer::Requests(const std::string& path) const {
    std::lock_guard lock(_mutex);
    auto it = _requests.find(path);
    return it == _requests.end() ? 0 : it->second;
}

int LoopbackServer::TotalRequests() const {
    std::lock_guard lock(_mutex);
    int total = 0;
    for (auto& [path, count] : _requests) total += count;
    return total;
}

int LoopbackServer::Connections() const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(_remotePorts.size());
}

int LoopbackServer::Aborted(const std::string& path) const {
    std::lock_guard lock(_mutex);
    auto it = _aborted.find(path);
    return it == _aborted.end() ? 0 : it->second;
}

std::vector<std::chrono::steady_clock::time_point> LoopbackServer::Arrivals() const {
    std::lock_guard lock(_mutex);
    return _arrivals;
}

std::vector<std::chrono::steady_clock::time_point> LoopbackServer::Finishes() const {
    std::lock_guard lock(_mutex);
    return _finishes;
}

// The scripts stay. The maximum restarts from the requests still in flight rather than from zero,
// since they are still running and will count down later.
void LoopbackServer::ResetCounters() {
    std::lock_guard lock(_mutex);
    _requests.clear();
    _aborted.clear();
    _remotePorts.clear();
    _arrivals.clear();
    _finishes.clear();
    _maxInFlight = _inFlight.load();
}

void LoopbackServer::Handle(const std::string& path, int remotePort, void* out) {
    auto& response = *static_cast<httplib::Response*>(out);
    Script script;
    bool known;
    {
        // Held for the bookkeeping only: the script is copied out, so a scripted delay blocks
        // neither other requests nor the counters' readers.
        std::lock_guard lock(_mutex);
        ++_requests[path];
        _remotePorts.insert(remotePort);
        _arrivals.push_back(std::chrono::steady_clock::now());
        auto it = _scripts.find(path);
        known = it != _scripts.end();
        if (known) script = it->second;
    }
    int now = ++_inFlight;
    // Raises the maximum without a lock. A failed exchange reloads seen: with now 3 and seen 2, if
    // another thread stores 4 first, seen becomes 4 and the loop ends without lowering it.
    for (int seen = _maxInFlight.load(); now > seen && !_maxInFlight.compare_exchange_weak(seen, now);) {
    }
    // Has to run once per request: directly where no provider is set, otherwise from the
    // provider's release callback, whether or not the body was sent whole.
    auto finished = [this] {
        --_inFlight;
        std::lock_guard lock(_mutex);
        _finishes.push_back(std::chrono::steady_clock::now());
    };
    if (!known) {
        response.status = 404;
        response.set_content("not found", "text/plain");
        finished();
        return;
    }
    if (script.delay.count() > 0) std::this_thread::sleep_for(script.delay);
    response.status = script.status;
    if (!script.location.empty()) response.set_header("Location", script.location);
    std::uint64_t length = script.generatedBytes > 0 ? script.generatedBytes : script.body.size();
    if (length == 0) {
        response.set_content("", "application/octet-stream");
        finished();
        return;
    }
    // The provider runs after Handle has returned, so it needs its own hold on the script; sharing
    // it also spares a copy of the body whenever the callback is copied.
    auto shared = std::make_shared<Script>(std::move(script));
    response.set_content_provider(
        static_cast<std::size_t>(length), "application/octet-stream",
        [this, shared, length, path](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            const Script& s = *shared;
            // With a length of 1000, closeAfter 300 and dripBytes 100, the offsets 0, 100 and 200
            // each send 100 bytes and offset 300 returns false. A closeAfter beyond the length
            // changes nothing.
            std::size_t limit = s.closeAfter ? std::min<std::size_t>(*s.closeAfter, length) : length;
            if (offset >= limit) return false;  // truncated: the connection is closed short of the length
            std::size_t piece = s.dripBytes > 0 ? s.dripBytes : std::size_t{256 * 1024};
            piece = std::min(piece, limit - offset);
            if (s.dripBytes > 0 && offset > 0) std::this_thread::sleep_for(s.dripInterval);
            // Asked after the pause, since the client may have left during it.
            if (!sink.is_writable()) {
                std::lock_guard lock(_mutex);
                ++_aborted[path];
                return false;
            }
            std::string bytes;
            if (s.generatedBytes > 0) {
                bytes.resize(piece);
                // Computed from the offset in the whole body, so the bytes do not depend on how it
                // is cut into pieces: offset 24 is 'b' in any piece.
                for (std::size_t i = 0; i < piece; ++i) bytes[i] = PatternByte(offset + i);
            } else {
                bytes = s.body.substr(offset, piece);
            }
            if (!sink.write(bytes.data(), bytes.size())) {
                std::lock_guard lock(_mutex);
                ++_aborted[path];
                return false;
            }
            return true;
        },
        [finished](bool) { finished(); });
}

int ClosedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0 and bind picks a free one, which getsockname then reads back.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd);
    return ntohs(address.sin_port);
}

SilentListener::SilentListener() {
    _fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(_fd, 16);
    socklen_t size = sizeof address;
    ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &size);
    _port = ntohs(address.sin_port);
}

SilentListener::~SilentListener() { ::close(_fd); }

}  // namespace platform::testing
