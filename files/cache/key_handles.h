#pragma once
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <unordered_map>

#include "core/result.h"
#include "core/tasks/main_thread_queue.h"
#include "core/tasks/task.h"
#include "files/async/completion.h"

namespace files {

class KeyHandles;

// The exclusive claim on one key of the cache: whoever holds it may read, replace or remove that
// key's content. Released by Dispose or when the last reference goes; releasing twice, or from
// two threads at once, frees the key once, and never frees a claim someone else holds since.
class Handle {
public:
    Handle(std::string key, std::shared_ptr<KeyHandles> table) : _key(std::move(key)), _table(std::move(table)) {}
    ~Handle() { Dispose(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    const std::string& Key() const { return _key; }
    void Dispose();

private:
    std::string _key;
    std::shared_ptr<KeyHandles> _table;
    std::atomic<bool> _released{false};
};

using HandlePtr = std::shared_ptr<Handle>;

// Per-key claims with a first-come queue of waiters: a release hands the key straight to the
// longest waiter, so nobody spins and nobody starves.
class KeyHandles : public std::enable_shared_from_this<KeyHandles> {
public:
    // Resumes from `home` once `handle` holds its key; Cancelled (and nothing held) when the token
    // stops first.
    core::Task<core::Status> Acquire(HandlePtr handle, core::MainThreadQueue::Poster home, std::stop_token token);
    bool IsHeld(const std::string& key) const;

private:
    friend class Handle;
    struct Claim {
        Handle* holder = nullptr;
        std::deque<std::pair<Handle*, std::shared_ptr<Signal>>> waiting;
    };
    // Frees the key only if `handle` is its holder.
    void Release(Handle* handle);

    mutable std::mutex _mutex;
    std::unordered_map<std::string, Claim> _claims;
};

}  // namespace files
