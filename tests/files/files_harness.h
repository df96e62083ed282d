#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "core/tasks/main_thread_queue.h"
#include "core/tasks/spawn.h"
#include "core/tasks/task.h"
#include "core/tasks/worker_pool.h"
#include "files/async/executors.h"
#include "tests/platform/temp_folder.h"

namespace files::testing {

using platform::testing::TempFolder;
using namespace std::chrono_literals;

// The test thread plays the main thread: it drains the queue that the module's operations come
// back to, as a frame would.
class Home {
public:
    core::MainThreadQueue queue;
    core::WorkerPool pool{3};

    Executors Exec() { return {queue.GetPoster(), &pool}; }

    // Runs the task to its end (at most `limit`), draining the queue meanwhile.
    template <class T>
    T Run(core::Task<T> task, std::chrono::milliseconds limit = 20s) {
        auto outcome = std::make_shared<std::optional<core::Outcome<T>>>();
        core::Spawn<T>(core::LifetimeToken::Forever(), std::move(task),
                       [outcome](const core::Outcome<T>& o) { outcome->emplace(o); });
        PumpUntil([&] { return outcome->has_value(); }, limit);
        if (!outcome->has_value()) {
            ADD_FAILURE() << "the task did not finish in time";
            std::abort();
        }
        if (!(*outcome)->HasValue()) {
            ADD_FAILURE() << "the task " << ((*outcome)->IsCancelled() ? "was cancelled" : "failed: ")
                          << ((*outcome)->IsError() ? (*outcome)->Error().Text() : "");
            std::abort();
        }
        if constexpr (!std::is_void_v<T>) return std::move((*outcome)->Value());
    }

    // Drains until `done` holds or `limit` passes; returns whether it held.
    bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 20s) {
        auto until = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            queue.WaitForWork(2ms);
            queue.Drain();
        }
        return true;
    }
    void PumpFor(std::chrono::milliseconds duration) {
        auto until = std::chrono::steady_clock::now() + duration;
        PumpUntil([&] { return std::chrono::steady_clock::now() > until; }, duration + 1s);
    }
};

inline std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteAll(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// Waits (at most `limit`) for a file to satisfy `test`, for the cache's once-a-second save.
inline bool EventuallyFile(const std::filesystem::path& file, const std::function<bool(const std::string&)>& test,
                           std::chrono::milliseconds limit = 2500ms) {
    auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec) && test(ReadAll(file))) return true;
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(20ms);
    }
}

}  // namespace files::testing
