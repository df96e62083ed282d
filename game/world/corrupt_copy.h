#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "core/result.h"
#include "core/ticks.h"

namespace game {

// Writes `document` as "gamedata.corrupt-<UTC time>.json" in `folder` (with "-2", "-3"... when
// that name is taken), never replacing a file, and gives the file's path.
core::Result<std::filesystem::path> KeepCorruptCopy(const std::filesystem::path& folder, std::string_view document,
                                                    core::Ticks utcNow);

// "20260101T093005Z": sortable, and safe in a file name on every system.
std::string CompactUtcStamp(core::Ticks utcNow);

}  // namespace game
