#pragma once
#include <ostream>

#include "app/files_tool/files_tool_options.h"

namespace app {

// Runs one command of nestling-files over the real web file client, cache and HTTP layer: one
// JSON line per key on `out`, one line per error on `err` (with a progress line there while
// downloading when `progressBar`). Returns the exit status: 0, or 1 when anything failed.
int RunFilesTool(const FilesToolOptions& options, std::ostream& out, std::ostream& err, bool progressBar);

}  // namespace app
