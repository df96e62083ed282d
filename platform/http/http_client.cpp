/*
 * Fetches addresses over HTTP on one background thread that drives a libcurl multi handle. Start
 * and Abort put work in queues under _mutex and wake the thread; Run empties the queues, moves the
 * transfers forward and ends each through Finish, which calls its handler on that thread. The
 * queues, _running and _stopping are shared under the lock, while _active and the easy handles
 * belong to the transfer thread and need none.
 */
#include "platform/http/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <exception>
#include <mutex>
#include <optional>
#include <utility>

namespace platform::http {

namespace {

constexpr long kBufferSize = 256 * 1024;
constexpr const char* kProtocols = "http,https";

// libcurl wants its global setup done before other use; call_once keeps clients built at the same
// time on different threads from running it twice.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

core::ErrorCode CodeOf(CURLcode code) {
    switch (code) {
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            return core::ErrorCode::InvalidArgument;
        case CURLE_WRITE_ERROR:
            return core::ErrorCode::Io;
        case CURLE_ABORTED_BY_CALLBACK:
            return core::ErrorCode::Cancelled;
        // Failed lookups, refused connections and timeouts, among others, end up here.
        default:
            return core::ErrorCode::Unavailable;
    }
}

}  // namespace

// One request from Start to Finish. It is held by unique_ptr so that its address stays the same as
// it moves from _toAdd to _active: curl keeps raw pointers to it and to errorText.
struct HttpClient::Transfer {
    TransferId id = 0;
    HttpGet request;
    DoneHandler onDone;
    CURL* easy = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
    std::uint64_t bytes = 0;
    std::uint64_t reported = 0;
    bool reportedAny = false;
    std::optional<core::Error> callbackError;  // why a callback stopped the transfer

    ~Transfer() {
        // The handle is still null for a transfer that ended before curl was set up. Otherwise it
        // must have left the multi handle by now, which remove in Run sees to.
        if (easy) curl_easy_cleanup(easy);
    }

    static std::size_t OnWrite(char* data, std::size_t size, std::size_t count, void* user) {
        auto& self = *static_cast<Transfer*>(user);
        std::size_t length = size * count;
        long status = 0;
        curl_easy_getinfo(self.easy, CURLINFO_RESPONSE_CODE, &status);
        self.bytes += length;
        // Without a body handler the bytes are counted and dropped.
        if (!self.request.onBody) return length;
        try {
            if (self.request.onBody(status, std::string_view(data, length))) return length;
            // The reason is stored because curl passes back just a code. Exceptions are caught
            // here for the same use, and because they must not unwind through curl's C code.
            self.callbackError = core::Error{core::ErrorCode::Io, "GET " + self.request.url + ": the body was refused"};
        } catch (const std::exception& e) {
            self.callbackError = core::Error{core::ErrorCode::Internal, "GET " + self.request.url + ": " + e.what()};
        } catch (...) {
            self.callbackError = core::Error{core::ErrorCode::Internal, "GET " + self.request.url + ": unknown error"};
        }
        // Makes curl end the transfer with CURLE_WRITE_ERROR; Run then reports callbackError in
        // its place.
        return CURL_WRITEFUNC_ERROR;
    }

    static int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
        auto& self = *static_cast<Transfer*>(user);
        auto received = static_cast<std::uint64_t>(std::max<curl_off_t>(now, 0));
        // curl calls this repeatedly even when nothing new has arrived. The first count is passed
        // on even if it is zero, later ones only when changed: 0, 0, 500, 500 gives two reports, 0
        // and 500.
        if (!self.request.onProgress || (self.reportedAny && received == self.reported)) return 0;
        self.reported = received;
        self.reportedAny = true;
        try {
            // curl gives a total of 0 while the length is unknown.
            self.request.onProgress(received, static_cast<std::uint64_t>(std::max<curl_off_t>(total, 0)));
            return 0;
        } catch (const std::exception& e) {
            self.callbackError = core::Error{core::ErrorCode::Internal, "GET " + self.request.url + ": " + e.what()};
        } catch (...) {
            self.callbackError = core::Error{core::ErrorCode::Internal, "GET " + self.request.url + ": unknown error"};
        }
        // A nonzero result makes curl abort the transfer.
        return 1;
    }
};

bool IsHttpUrl(std::string_view url) {
    auto colon = url.find("://");
    if (colon == std::string_view::npos) return false;
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme == "http" || scheme == "https";
}

HttpClient::HttpClient(HttpOptions options) : _options(options) {
    GlobalInit();
    _multi = curl_multi_init();
    // Started last, since Run uses _multi at once.
    _thread = std::thread([this] { Run(); });
}

// The last reference may be dropped inside a handler, on the transfer thread itself. The
// destructor joins that thread, and a thread cannot join itself, so in that case another thread
// does the deleting.
std::shared_ptr<HttpClient> HttpClient::MakeShared(HttpOptions options) {
    return std::shared_ptr<HttpClient>(new HttpClient(options), [](HttpClient* client) {
        if (client->OnTransferThread())
            std::thread([client] { delete client; }).detach();
        else
            delete client;
    });
}

// The order matters: the flag is set before the wakeup so that Run sees it, and the multi handle
// is freed only after the join, when Run no longer uses it.
HttpClient::~HttpClient() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    curl_multi_wakeup(static_cast<CURLM*>(_multi));
    _thread.join();
    curl_multi_cleanup(static_cast<CURLM*>(_multi));
}

// Returns without waiting; even a bad address is reported through the handler. The handler may run
// before Start returns, as the thread can take the transfer once the lock is released.
HttpClient::TransferId HttpClient::Start(HttpGet request, DoneHandler onDone) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->onDone = std::move(onDone);
    TransferId id;
    {
        std::lock_guard lock(_mutex);
        id = transfer->id = ++_nextId;
        // Queued transfers count as running too, until Finish.
        ++_running;
        _toAdd.push_back(std::move(transfer));
    }
    curl_multi_wakeup(static_cast<CURLM*>(_multi));
    return id;
}

// The abort takes effect later, on the transfer thread; an id that has already finished is ignored
// there.
void HttpClient::Abort(TransferId id) {
    {
        std::lock_guard lock(_mutex);
        _toAbort.push_back(id);
    }
    curl_multi_wakeup(static_cast<CURLM*>(_multi));
}

std::size_t HttpClient::Running() const {
    std::lock_guard lock(_mutex);
    return _running;
}

// The count drops before the handler runs, so a handler that asks Running does not find its own
// transfer in it. The lock is released by then, which lets the handler call Start or Abort without
// a deadlock.
void HttpClient::Finish(Transfer& transfer, core::Result<HttpResponse> result) {
    DoneHandler onDone = std::move(transfer.onDone);
    {
        std::lock_guard lock(_mutex);
        --_running;
    }
    if (onDone) {
        try {
            onDone(std::move(result));
        } catch (...) {
            // The handler is ours (the file client's); nothing it throws may stop the other transfers.
        }
    }
}

void HttpClient::Run() {
    auto* multi = static_cast<CURLM*>(_multi);
    // Takes a transfer out of both _active and curl, so that the caller can let it be destroyed.
    // Gives nullptr when the id is not active.
    auto remove = [&](TransferId id) -> std::unique_ptr<Transfer> {
        auto it = _active.find(id);
        if (it == _active.end()) return nullptr;
        auto transfer = std::move(it->second);
        _active.erase(it);
        curl_multi_remove_handle(multi, transfer->easy);
        return transfer;
    };
    auto cancelled = [](const Transfer& t) {
        return core::Result<HttpResponse>(core::Fail(core::ErrorCode::Cancelled, "GET " + t.request.url + ": aborted"));
    };

    for (;;) {
        std::vector<std::unique_ptr<Transfer>> toAdd;
        std::vector<TransferId> toAbort;
        bool stopping;
        {
            std::lock_guard lock(_mutex);
            // Swapping keeps the lock short and leaves it free while handlers run below.
            toAdd.swap(_toAdd);
            toAbort.swap(_toAbort);
            stopping = _stopping;
        }
        for (auto& transfer : toAdd) {
            Transfer& t = *transfer;
            // A transfer still queued at shutdown is never started, but its handler is told.
            if (stopping) {
                Finish(t, cancelled(t));
                continue;
            }
            if (!IsHttpUrl(t.request.url)) {
                Finish(t, core::Fail(core::ErrorCode::InvalidArgument,
                                     "GET " + t.request.url + ": only http and https addresses are fetched"));
                continue;
            }
            t.easy = curl_easy_init();
            CURL* e = t.easy;
            curl_easy_setopt(e, CURLOPT_URL, t.request.url.c_str());
            curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, kProtocols);
            // Holds redirects to the same schemes, so a web address cannot lead on to, say, a file
            // one.
            curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
            curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(e, CURLOPT_MAXREDIRS, _options.maxRedirects);
            curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(_options.connectTimeout.count()));
            // Ends a transfer that stays below this speed for lowSpeedTime. No limit on the whole
            // duration is set, so a long download may go on while it keeps moving.
            curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, _options.lowSpeedBytesPerSecond);
            curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, static_cast<long>(_options.lowSpeedTime.count()));
            // Keeps curl from using signals for timeouts, which do not mix with threads.
            curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(e, CURLOPT_BUFFERSIZE, kBufferSize);
            curl_easy_setopt(e, CURLOPT_FORBID_REUSE, t.request.keepAlive ? 0L : 1L);
            curl_easy_setopt(e, CURLOPT_TCP_KEEPALIVE, t.request.keepAlive ? 1L : 0L);
            curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
            curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::OnWrite);
            curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
            curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
            curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
            curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t);
            // Lets the completion message below find its Transfer again.
            curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
            curl_multi_add_handle(multi, e);
            _active.emplace(t.id, std::move(transfer));
        }
        // Comes after the additions, so a Start and an Abort picked up in the same round still
        // meet in _active.
        for (TransferId id : toAbort)
            if (auto transfer = remove(id)) Finish(*transfer, cancelled(*transfer));
        if (stopping) {
            std::vector<TransferId> ids;
            // Ids are copied first, because remove erases from _active and would break a loop
            // running over it.
            for (auto& [id, transfer] : _active) ids.push_back(id);
            for (TransferId id : ids)
                if (auto transfer = remove(id)) Finish(*transfer, cancelled(*transfer));
            return;
        }

        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* done = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &done);
            // Read before remove, since the message is no longer valid once its handle leaves the
            // multi handle.
            CURLcode code = message->data.result;
            auto transfer = remove(done->id);
            if (!transfer) continue;
            // This means the exchange completed, not that the server agreed: a 404 also arrives
            // here, as a response with status 404.
            if (code == CURLE_OK) {
                HttpResponse response;
                curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &response.status);
                response.bytes = transfer->bytes;
                Finish(*transfer, response);
            } else if (transfer->callbackError) {
                Finish(*transfer, core::Fail(*transfer->callbackError));
            } else {
                // errorText may be empty, and then curl's general text for the code is used.
                std::string text = transfer->errorText[0] ? transfer->errorText : curl_easy_strerror(code);
                Finish(*transfer, core::Fail(CodeOf(code), "GET " + transfer->request.url + ": " + text));
            }
        }
        // Waits up to a second for network activity or a wakeup. A wakeup sent before the wait
        // begins still ends it, so work queued since the swap is not held up.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
}

}  // namespace platform::http
