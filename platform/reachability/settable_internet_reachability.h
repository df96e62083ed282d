#pragma once
#include <atomic>

#include "platform/reachability/internet_reachability.h"

namespace platform {

// Linux has no notion of "the device is offline" worth trusting, so the desktop and headless
// builds say "reachable" and tests switch it off to play the offline cases.
class SettableInternetReachability final : public IInternetReachability {
public:
    explicit SettableInternetReachability(bool reachable = true) : _reachable(reachable) {}
    bool IsReachable() const override { return _reachable.load(std::memory_order_acquire); }
    void SetReachable(bool reachable) { _reachable.store(reachable, std::memory_order_release); }

private:
    std::atomic<bool> _reachable;
};

}  // namespace platform
