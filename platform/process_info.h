#pragma once
#include <cstdint>
#include <filesystem>

namespace platform {

// The folder holding the running executable (content is found relative to it); empty if unknown.
std::filesystem::path ExecutableDir();
// The most memory the process has held resident so far, in bytes (0 if the system cannot tell).
std::uint64_t PeakResidentBytes();
// Whether a graphical display is available to open a window on.
bool HasDisplay();

}  // namespace platform
