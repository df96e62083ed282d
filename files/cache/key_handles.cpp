#include "files/cache/key_handles.h"

namespace files {

void Handle::Dispose() {
    if (_released.exchange(true, std::memory_order_acq_rel)) return;
    _table->Release(this);
}

bool KeyHandles::IsHeld(const std::string& key) const {
    std::lock_guard lock(_mutex);
    return _claims.contains(key);
}

core::Task<core::Status> KeyHandles::Acquire(HandlePtr handle, core::MainThreadQueue::Poster home,
                                             std::stop_token token) {
    if (token.stop_requested()) co_return core::Fail(core::ErrorCode::Cancelled, "claim of " + handle->Key());
    auto granted = std::make_shared<Signal>();
    {
        std::lock_guard lock(_mutex);
        Claim& claim = _claims[handle->Key()];
        if (!claim.holder) {
            claim.holder = handle.get();
            co_return core::Ok();
        }
        claim.waiting.emplace_back(handle.get(), granted);
    }
    if (co_await granted->Wait(home, token)) co_return core::Ok();
    // Leaves the queue, or passes the key on if it was granted in the same instant as the stop.
    handle->Dispose();
    co_return core::Fail(core::ErrorCode::Cancelled, "claim of " + handle->Key());
}

void KeyHandles::Release(Handle* handle) {
    std::shared_ptr<Signal> next;
    {
        std::lock_guard lock(_mutex);
        auto it = _claims.find(handle->Key());
        if (it == _claims.end()) return;
        Claim& claim = it->second;
        if (claim.holder != handle) {
            // A waiter that gave up, or a stale release: either way the holder keeps the key.
            std::erase_if(claim.waiting, [&](const auto& waiter) { return waiter.first == handle; });
            return;
        }
        if (claim.waiting.empty()) {
            _claims.erase(it);
            return;
        }
        claim.holder = claim.waiting.front().first;
        next = std::move(claim.waiting.front().second);
        claim.waiting.pop_front();
    }
    next->Set(true);
}

}  // namespace files
