#pragma once
#include <chrono>

namespace app {

// Start-up figures: the time from this object's making (the first line of main) to the first
// frame, and the peak memory then.
class StartupTiming {
public:
    // Prints "first <kind> frame: N ms, peak memory M MiB" once, when `print` is set.
    void FirstFrame(bool print, const char* kind);

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    bool _reported = false;
};

}  // namespace app
