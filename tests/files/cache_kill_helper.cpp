// Stores keys into the cache over the folder given, saving the index after every store, until it
// is killed. The content of a key is derived from its key and hash, so whoever reads the cache
// afterwards can check every file it finds.
#include <cstdio>
#include <string>

#include "core/tasks/main_thread_queue.h"
#include "core/tasks/spawn.h"
#include "core/tasks/worker_pool.h"
#include "files/cache/file_cache_service.h"
#include "tests/files/cache_kill_content.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: cache_kill_helper FOLDER\n");
        return 2;
    }
    core::MainThreadQueue queue;
    core::WorkerPool pool(2);
    auto cache = std::make_shared<files::FileCacheService>(argv[1], files::Executors{queue.GetPoster(), &pool});
    for (unsigned long round = 0;; ++round) {
        std::string key = "key/" + std::to_string(round % 12000);
        std::string hash = "h" + std::to_string(round);
        bool done = false;
        core::Spawn<void>(core::LifetimeToken::Forever(),
                          [](std::shared_ptr<files::FileCacheService> c, std::string k, std::string h,
                             bool& finished) -> core::Task<> {
                              auto handle = co_await c->GetHandleAsync(k);
                              if (handle) {
                                  std::string content = files::testing::KillContent(k, h);
                                  files::FileCacheService::WriteData write =
                                      [content](platform::WritableFile& f) -> core::Task<core::Status> {
                                      co_return f.Write(content);
                                  };
                                  static_cast<void>(co_await c->AddFileAsync(*handle, std::move(write), h));
                              }
                              finished = true;
                          }(cache, key, hash, done));
        while (!done) {
            queue.WaitForWork(std::chrono::milliseconds(5));
            queue.Drain();
        }
        cache->SaveIfBehind();
        // From here on the helper spends most of its time saving: the parent's kill lands in a save.
        if (round == 0) {
            std::printf("ready\n");
            std::fflush(stdout);
        }
    }
}
