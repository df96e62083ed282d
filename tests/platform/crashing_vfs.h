#pragma once

namespace platform::testing {

// Puts a layer under SQLite's default file layer that can kill the process (SIGKILL, no cleanup) at
// an exact point of a transaction. Affects databases opened afterwards. Meant for a forked child.
void InstallCrashingSqliteFiles();

// Dies just before the n-th write or sync from now on; 0 disarms.
void KillAtSqliteWrite(int n);

}  // namespace platform::testing
