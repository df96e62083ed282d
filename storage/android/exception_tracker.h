#pragma once
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "core/result.h"
#include "platform/android_files/file_service_library.h"

namespace storage::android {

// Where a file service reports the failure of one call. Trackers are pooled process-wide, and the
// pool is shared by every thread that calls a service.
class ExceptionTracker final : public platform::android::IHandleException {
public:
    // Hands the tracker back to the pool, its message cleared, when it goes out of scope.
    struct Return {
        void operator()(ExceptionTracker* tracker) const { tracker->Dispose(); }
    };
    using Handle = std::unique_ptr<ExceptionTracker, Return>;

    // An idle tracker from the pool, or a new one.
    static Handle Get();
    static std::size_t IdleCount();

    void Exeption(const std::string& message) override;
    std::optional<std::string> ExceptionMessage() const;
    // A failure carrying the service's message, when one was reported.
    core::Status GetStatus() const;

private:
    ExceptionTracker() = default;
    void Dispose();

    mutable std::mutex _mutex;
    std::optional<std::string> _message;
};

}  // namespace storage::android
