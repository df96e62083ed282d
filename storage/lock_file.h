#pragma once
#include "core/result.h"

namespace storage {

// An advisory lock bound to one file. Locks never wait: a lock another holder has fails at once.
// Take locks on a dedicated lock file, never on a data file: making a lock file empties the file.
class ILockFile {
public:
    virtual ~ILockFile() = default;
    virtual core::Status Lock() = 0;
    virtual core::Status Unlock() = 0;
    // Releases the underlying file, and with it the lock; later calls do nothing.
    virtual void Dispose() = 0;
};

}  // namespace storage
