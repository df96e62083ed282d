#pragma once
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace platform::testing {

// A real HTTP/1.1 server on 127.0.0.1 (cpp-httplib) on a free port, scripted per path, that counts
// what it sees. For the HTTP client's and the file client's tests and benchmarks.
class LoopbackServer {
public:
    struct Script {
        int status = 200;
        std::string body;
        std::uint64_t generatedBytes = 0;           // when > 0: a body of this many pattern bytes instead
        std::chrono::milliseconds delay{0};         // before the headers
        std::size_t dripBytes = 0;                  // when > 0: the body in pieces of this size ...
        std::chrono::milliseconds dripInterval{0};  // ... this far apart
        std::optional<std::size_t> closeAfter;      // announce the whole length, close after this many bytes
        std::string location;                       // a Location header (with a 3xx status)
    };

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return _port; }
    std::string Url(const std::string& path) const;  // path starts with "/"
    void Set(const std::string& path, Script script);
    void Set(const std::string& path, std::string body, int status = 200);

    int Requests(const std::string& path) const;  // of the decoded path
    int TotalRequests() const;
    int MaxInFlight() const { return _maxInFlight.load(); }
    // Distinct client ports seen: a client that keeps its connection alive shows one.
    int Connections() const;
    // Bodies the client stopped reading before the end (the connection went away).
    int Aborted(const std::string& path) const;
    // Moments a request arrived, for admission timings.
    std::vector<std::chrono::steady_clock::time_point> Arrivals() const;
    std::vector<std::chrono::steady_clock::time_point> Finishes() const;
    void ResetCounters();

    // The bytes a generated body holds, for checking what was received.
    static char PatternByte(std::uint64_t offset) { return static_cast<char>('a' + offset % 23); }

private:
    void Handle(const std::string& path, int remotePort, void* response);

    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;
    mutable std::mutex _mutex;
    std::map<std::string, Script> _scripts;
    std::map<std::string, int> _requests;
    std::map<std::string, int> _aborted;
    std::set<int> _remotePorts;
    std::vector<std::chrono::steady_clock::time_point> _arrivals;
    std::vector<std::chrono::steady_clock::time_point> _finishes;
    std::atomic<int> _inFlight{0};
    std::atomic<int> _maxInFlight{0};
};

// A port on 127.0.0.1 where nothing listens: connecting is refused.
int ClosedPort();

// Listens on 127.0.0.1 and never accepts: the kernel completes the handshake, the request is
// taken and nothing ever answers.
class SilentListener {
public:
    SilentListener();
    ~SilentListener();
    int Port() const { return _port; }

private:
    int _fd = -1;
    int _port = 0;
};

}  // namespace platform::testing
