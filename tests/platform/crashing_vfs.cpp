/*
 * Wraps SQLite's default file layer so that the process can be killed at a chosen write or sync.
 * Each open file is a small header with the real layer's file object right behind it, and the
 * methods forward to that object. Writes and syncs pass a shared counter first. Installing comes
 * before opening the database, and KillAtSqliteWrite then arms the counter.
 */
#include "tests/platform/crashing_vfs.h"

#include <signal.h>
#include <sqlite3.h>

namespace platform::testing {
namespace {

int gKillAt = 0;
int gCount = 0;

void CountAndMaybeDie() {
    ++gCount;
    // The check runs before the real operation, so with 3 two operations are passed on and the
    // third is not. SIGKILL can't be caught, so no cleanup hides the state left on disk.
    if (gKillAt > 0 && gCount >= gKillAt) ::raise(SIGKILL);
}

// Our file header, followed in memory by the real layer's file object.
struct ShimFile {
    sqlite3_file base;
};

sqlite3_file* Real(sqlite3_file* file) {
    // Adding 1 steps over one ShimFile, to the memory that the enlarged szOsFile reserves for the
    // real file object.
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<ShimFile*>(file) + 1);
}

int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
    return Real(f)->pMethods->xRead(Real(f), out, amount, offset);
}
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    CountAndMaybeDie();
    return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
}
// Truncation isn't counted, nor is file deletion, which goes through the xDelete copied from the
// real layer; n counts writes and syncs.
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
int Sync(sqlite3_file* f, int flags) {
    CountAndMaybeDie();
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    return Real(f)->pMethods->xUnfetch(Real(f), offset, page);
}

const sqlite3_io_methods kMethods = {
    .iVersion = 3,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Sync,
    .xFileSize = FileSize,
    .xLock = Lock,
    .xUnlock = Unlock,
    .xCheckReservedLock = CheckReservedLock,
    .xFileControl = FileControl,
    .xSectorSize = SectorSize,
    .xDeviceCharacteristics = DeviceCharacteristics,
    .xShmMap = ShmMap,
    .xShmLock = ShmLock,
    .xShmBarrier = ShmBarrier,
    .xShmUnmap = ShmUnmap,
    .xFetch = Fetch,
    .xUnfetch = Unfetch,
};

sqlite3_vfs gShim;
sqlite3_vfs* gReal = nullptr;

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    int code = gReal->xOpen(gReal, name, Real(file), flags, outFlags);
    // SQLite calls xClose on a file whose pMethods is set, even after a failed open. Mirroring the
    // real file's pointer gets it closed exactly when the real layer asks for that.
    file->pMethods = Real(file)->pMethods ? &kMethods : nullptr;
    return code;
}

}  // namespace

void InstallCrashingSqliteFiles() {
    // A second run would find the shim itself as the default, and Open would then call itself
    // without end.
    if (gReal) return;
    gReal = sqlite3_vfs_find(nullptr);
    gShim = *gReal;
    gShim.zName = "nestling-crashing";
    gShim.szOsFile = static_cast<int>(sizeof(ShimFile)) + gReal->szOsFile;
    gShim.xOpen = Open;
    gShim.pNext = nullptr;
    // The 1 makes the shim the default, so databases opened without naming a layer go through it.
    sqlite3_vfs_register(&gShim, 1);
}

void KillAtSqliteWrite(int n) {
    gKillAt = n;
    // Restarting the count makes n relative to this call, whatever was written before.
    gCount = 0;
}

}  // namespace platform::testing
