/*
 * Reports the first frame's delay and the peak memory once: _reported is set before print is
 * looked at, so a first call without print silences later ones too.
 */
#include "app/startup_timing.h"

#include <cstdio>

#include "platform/process_info.h"

namespace app {

void StartupTiming::FirstFrame(bool print, const char* kind) {
    if (_reported) return;
    _reported = true;
    if (!print) return;
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count();
    double mib = static_cast<double>(platform::PeakResidentBytes()) / (1024.0 * 1024.0);
    std::fprintf(stderr, "first %s frame: %.1f ms, peak memory %.1f MiB\n", kind, ms, mib);
}

}  // namespace app
