#pragma once

namespace platform {

// Whether the device believes it can reach the internet. A hint, not a promise: a reachable
// network can still fail a request, and callers treat "unreachable" as the quiet, expected case.
class IInternetReachability {
public:
    virtual ~IInternetReachability() = default;
    // Any thread.
    virtual bool IsReachable() const = 0;
};

}  // namespace platform
