/*
 * Turns a callback-style GET into a task: the completion callback sets a shared Completion, and
 * the coroutine waits on it.
 */
#include "files/client/http_get_async.h"

#include <memory>
#include <utility>

#include "files/async/completion.h"

namespace files {

core::Task<core::Result<platform::http::HttpResponse>> HttpGetAsync(
    platform::http::HttpClient& http, platform::http::HttpGet request, core::MainThreadQueue::Poster home,
    std::stop_token token, std::function<void(platform::http::HttpClient::TransferId)> started) {
    using Outcome = core::Result<platform::http::HttpResponse>;
    if (token.stop_requested()) co_return core::Fail(core::ErrorCode::Cancelled, "GET " + request.url);
    auto done = std::make_shared<Completion<Outcome>>();
    auto id = http.Start(std::move(request), [done](Outcome result) { done->Set(std::move(result)); });
    if (started) started(id);
    {
        // If the token was stopped after the check above, this constructor calls the abort at
        // once. The wait itself takes no token, so a stop cannot end it early.
        std::stop_callback abort(token, [&http, id] { http.Abort(id); });
        co_await done->Wait(home);
    }
    co_return done->Value();
}

}  // namespace files
