/*
 * Saves an unreadable saved game's text under a name built from the UTC time. KeepCorruptCopy gets
 * the stamp from CompactUtcStamp, tries numbered names until one is free, and writes the document
 * there once.
 */
#include "game/world/corrupt_copy.h"

#include <chrono>
#include <cstdio>
#include <system_error>

#include "platform/file_io.h"

namespace game {

std::string CompactUtcStamp(core::Ticks utcNow) {
    using namespace std::chrono;
    const std::int64_t unixSeconds = (utcNow - core::kUnixEpochTicks) / core::kTicksPerSecond;
    const sys_seconds t{seconds(unixSeconds)};
    // Splitting at midnight leaves the time of day as the rest: 1767259805 seconds are 20454 whole
    // days and 34205 seconds, which gives 20260101T093005Z.
    const auto day = floor<days>(t);
    const year_month_day ymd{day};
    const hh_mm_ss hms{t - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02u%02uT%02d%02d%02dZ", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                  static_cast<int>(hms.seconds().count()));
    return text;
}

core::Result<std::filesystem::path> KeepCorruptCopy(const std::filesystem::path& folder, std::string_view document,
                                                    core::Ticks utcNow) {
    const std::string stamp = CompactUtcStamp(utcNow);
    for (int n = 1; n < 1000; ++n) {
        std::string name = "gamedata.corrupt-";
        name += stamp;
        if (n > 1) {
            name += '-';
            name += std::to_string(n);
        }
        name += ".json";
        const std::filesystem::path file = folder / name;
        std::error_code ec;
        // A failed check counts as a taken name, so a folder that cannot be examined ends in the
        // error below after 999 tries.
        if (std::filesystem::exists(file, ec) || ec) continue;
        core::Status written = platform::WriteFileAtomic(file, document);
        // A failed write is reported at once; no further name is tried.
        if (!written) return core::Fail(written.error());
        return file;
    }
    return core::Fail(core::ErrorCode::Io, "no free name for the copy of the unreadable saved game");
}

}  // namespace game
