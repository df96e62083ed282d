#pragma once
#include <filesystem>
#include <memory>

#include "app/options.h"

namespace platform {
class IAudioOutput;
}

namespace app {

class GameSession;
class StartupTiming;

inline constexpr const char* kNoDesktopMessage =
    "nestling: this build has no desktop game (configured with NESTLING_DESKTOP=OFF); "
    "use --headless --script FILE\n";

// False in a build without the desktop backend, where RunDesktop only prints kNoDesktopMessage.
bool DesktopAvailable();

// The desktop's sound device; nothing (after one line in the log) when there is none, and
// always nothing in a build without the desktop.
std::unique_ptr<platform::IAudioOutput> OpenDesktopAudio();

// Plays the game in a desktop window until it is closed. Returns the process exit code.
int RunDesktop(GameSession& session, const Options& options, const std::filesystem::path& contentDir,
               StartupTiming& timing);

}  // namespace app
