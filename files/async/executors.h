#pragma once
#include "core/tasks/main_thread_queue.h"
#include "core/tasks/worker_pool.h"

namespace files {

// Where the module's operations run: they start and come back on `home` (the main thread, whose
// queue is drained once a frame) and do blocking file work and parsing on `pool`. The pool must
// outlive every operation started with it.
struct Executors {
    core::MainThreadQueue::Poster home;
    core::WorkerPool* pool = nullptr;
};

}  // namespace files
