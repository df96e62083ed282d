#pragma once
#include <exception>
#include <stop_token>

namespace core {

// Thrown into a coroutine when something it awaited was cancelled, so the whole chain of awaiting
// tasks unwinds. At the top it becomes a "cancelled" outcome, which is a stop, not a failure.
struct OperationCancelled : std::exception {
    const char* what() const noexcept override { return "operation cancelled"; }
};

inline void ThrowIfCancelled(const std::stop_token& token) {
    if (token.stop_requested()) throw OperationCancelled{};
}

}  // namespace core
