#pragma once
#include <filesystem>

#include "app/options.h"

namespace app {

class GameSession;

// Plays the game in a desktop window until it is closed. Returns the process exit code.
int RunDesktop(GameSession& session, const Options& options, const std::filesystem::path& contentDir);

}  // namespace app
