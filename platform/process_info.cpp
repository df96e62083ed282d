/*
 * Reads facts about the running process from procfs, getrusage and the environment, reporting
 * failure as an empty path or 0.
 */
#include "platform/process_info.h"

#include <sys/resource.h>

#include <cstdlib>
#include <system_error>

namespace platform {

std::filesystem::path ExecutableDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

std::uint64_t PeakResidentBytes() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return static_cast<std::uint64_t>(usage.ru_maxrss) * 1024;  // Linux reports kilobytes
}

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as unset; either one suffices.
    return (x && *x) || (wayland && *wayland);
}

}  // namespace platform
