#pragma once
#include <string>

#include "core/result.h"

namespace platform::android {

// A listening Unix-domain socket at `path`, close-on-exec, reachable by this user only. A stale
// socket left by a process that died is replaced; one that still answers is not.
core::Result<int> ListenAt(const std::string& path);
// A connected socket, or the reason there is none.
core::Result<int> ConnectTo(const std::string& path);
// Wakes every thread blocked on the socket; closing it stays with its owner, once they are done.
void WakeAll(int socket);

}  // namespace platform::android
