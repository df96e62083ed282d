#pragma once

namespace platform {

// Whether standard error is a terminal, where progress drawn over one line is welcome rather than
// noise in a log or a pipe.
bool StandardErrorIsTerminal();

}  // namespace platform
