#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "core/result.h"

namespace platform::http {

// Bounds that make every transfer end on its own. libcurl's defaults are a 300 s connect and no
// bound at all on a server that accepts and then goes quiet. There is no total time-out: a large
// file on a slow but live connection is allowed to take its time.
struct HttpOptions {
    std::chrono::milliseconds connectTimeout{std::chrono::seconds(30)};
    long lowSpeedBytesPerSecond = 1;        // a transfer slower than this ...
    std::chrono::seconds lowSpeedTime{60};  // ... for this long is aborted
    long maxRedirects = 10;
};

struct HttpResponse {
    long status = 0;          // of the last response (after redirects)
    std::uint64_t bytes = 0;  // body bytes received
    bool IsSuccess() const { return status >= 200 && status < 300; }
};

struct HttpGet {
    std::string url;  // http or https only, for redirects too
    bool keepAlive = true;
    // Each body fragment in order, with the status of the response it belongs to. Returning false
    // aborts the transfer with an Io error. Transfer thread.
    std::function<bool(long status, std::string_view fragment)> onBody;
    // (bytes received, total expected or 0 while unknown), whenever the count moved. Transfer thread.
    std::function<void(std::uint64_t received, std::uint64_t total)> onProgress;
};

// GET requests over libcurl, all driven by one transfer thread on one multi handle, whose
// connection cache keeps connections to a host alive between requests. Callbacks that throw end
// their transfer with an Internal error; they never reach libcurl.
class HttpClient {
public:
    using TransferId = std::uint64_t;
    using DoneHandler = std::function<void(core::Result<HttpResponse>)>;

    explicit HttpClient(HttpOptions options = {});
    // Aborts every transfer still running (each hears Cancelled) and joins the transfer thread.
    ~HttpClient();
    // A shared client whose last owner may let go of it anywhere, its own transfer thread included
    // (a completion that drops the last reference): there the client is destroyed on a thread of its
    // own, which can join the transfer thread once it is back from the completion.
    static std::shared_ptr<HttpClient> MakeShared(HttpOptions options = {});
    // Whether the caller runs on the transfer thread (inside a completion).
    bool OnTransferThread() const { return std::this_thread::get_id() == _thread.get_id(); }
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Any thread. `onDone` is called exactly once, on the transfer thread: with the response (any
    // status), with Cancelled after Abort, with InvalidArgument for a URL that is not http(s), or
    // with Unavailable/Io for a transport failure or time-out.
    TransferId Start(HttpGet request, DoneHandler onDone);
    // Any thread. The transfer's handler hears Cancelled at the transfer thread's next turn, which
    // this call wakes at once. Unknown or finished ids are ignored.
    void Abort(TransferId id);
    // Transfers started and not yet reported done.
    std::size_t Running() const;

private:
    struct Transfer;
    void Run();
    void Finish(Transfer& transfer, core::Result<HttpResponse> result);

    HttpOptions _options;
    void* _multi = nullptr;  // CURLM*, kept out of this header
    mutable std::mutex _mutex;
    std::vector<std::unique_ptr<Transfer>> _toAdd;
    std::vector<TransferId> _toAbort;
    std::unordered_map<TransferId, std::unique_ptr<Transfer>> _active;  // transfer thread only
    std::size_t _running = 0;
    TransferId _nextId = 0;
    bool _stopping = false;
    std::thread _thread;
};

// Whether `url` names an http or https resource (the scheme, compared without letter case).
bool IsHttpUrl(std::string_view url);

}  // namespace platform::http
