#pragma once
#include <optional>
#include <stop_token>
#include <string>

#include "core/result.h"
#include "core/tasks/main_thread_queue.h"
#include "core/tasks/task.h"
#include "core/tasks/worker_pool.h"
#include "engine/view/content_bundle.h"

namespace engine::view {

// Loads the bundle at `path` on `pool`, names it `name` and hands it back on `home`. A file that
// is not a bundle yields none (the refusal is logged); a file that cannot be read fails; a stop
// requested before the result is back is Cancelled. Its shape is the bundle loader the remote
// files' LoadBundleFromKeyAsync takes: bind the pool and home and pass it there.
core::Task<core::Result<std::optional<ContentBundle>>> LoadContentBundleAsync(std::string path, std::string name,
                                                                              std::stop_token token,
                                                                              core::WorkerPool& pool,
                                                                              core::MainThreadQueue::Poster home,
                                                                              BundleLimits limits = {});

}  // namespace engine::view
