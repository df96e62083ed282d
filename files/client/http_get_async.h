#pragma once
#include <functional>
#include <stop_token>

#include "core/result.h"
#include "core/tasks/main_thread_queue.h"
#include "core/tasks/task.h"
#include "platform/http/http_client.h"

namespace files {

// Sends a GET and resumes on `home` once it is done. Stopping the token aborts the request; the
// task still waits for the HTTP client to confirm (Cancelled), so once it returns no callback of
// the request runs any more and whatever they write to may go. `started` hears the transfer's id.
core::Task<core::Result<platform::http::HttpResponse>> HttpGetAsync(
    platform::http::HttpClient& http, platform::http::HttpGet request, core::MainThreadQueue::Poster home,
    std::stop_token token, std::function<void(platform::http::HttpClient::TransferId)> started = {});

}  // namespace files
