/*
 * Collects the failure a service reports during one call and recycles the collectors through a
 * pool. Get takes one out, the call may leave a message, GetStatus turns it into a result, and the
 * end of the handle puts the tracker back. The tracker's own mutex and the pool's are never held
 * together.
 */
#include "storage/android/exception_tracker.h"

#include <vector>

namespace storage::android {

namespace {

struct Pool {
    std::mutex mutex;
    std::vector<std::unique_ptr<ExceptionTracker>> idle;
};

Pool& ThePool() {
    static Pool* pool = new Pool();  // never destroyed: trackers may come back during exit
    return *pool;
}

}  // namespace

ExceptionTracker::Handle ExceptionTracker::Get() {
    Pool& pool = ThePool();
    {
        std::lock_guard lock(pool.mutex);
        if (!pool.idle.empty()) {
            Handle tracker(pool.idle.back().release());
            pool.idle.pop_back();
            return tracker;
        }
    }
    // Made only when none is idle, so their number stays at the most ever in use at once.
    return Handle(new ExceptionTracker());
}

std::size_t ExceptionTracker::IdleCount() {
    Pool& pool = ThePool();
    std::lock_guard lock(pool.mutex);
    return pool.idle.size();
}

void ExceptionTracker::Exeption(const std::string& message) {
    std::lock_guard lock(_mutex);
    _message = message;
}

std::optional<std::string> ExceptionTracker::ExceptionMessage() const {
    std::lock_guard lock(_mutex);
    return _message;
}

// The service's own failure: an I/O error whose text is the service's message.
core::Status ExceptionTracker::GetStatus() const {
    std::lock_guard lock(_mutex);
    if (_message) return core::Fail(core::ErrorCode::Io, *_message);
    return core::Ok();
}

void ExceptionTracker::Dispose() {
    {
        // Cleared before pooling, since another thread may take the tracker as soon as it is
        // listed.
        std::lock_guard lock(_mutex);
        _message.reset();
    }
    Pool& pool = ThePool();
    std::lock_guard lock(pool.mutex);
    pool.idle.emplace_back(this);
}

}  // namespace storage::android
