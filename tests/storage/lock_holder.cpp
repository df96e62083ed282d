// lock_holder MODE PATH: takes the lock on PATH, prints "locked" (or "failed: reason"), holds it until
// its standard input closes, then unlocks and exits. MODE is native (NativeLockFile), simple
// (SimpleLockFile), or wait (takes nothing: an unrelated child that only inherits what leaks).
#include <iostream>
#include <string>

#include "storage/native_lock_file.h"
#include "storage/simple_file_interface.h"
#include "storage/simple_lock_file.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: lock_holder native|simple|wait PATH\n";
        return 2;
    }
    std::string mode = argv[1], path = argv[2];
    std::unique_ptr<storage::ILockFile> lock;
    if (mode == "native") {
        auto opened = storage::NativeLockFile::Open(path, "w+");
        if (opened) lock = std::move(*opened);
    } else if (mode == "simple") {
        storage::SimpleFileInterface fi(path.substr(0, path.rfind('/')));
        auto stream = fi.CreateFile(path);
        if (stream) {
            auto made = storage::SimpleLockFile::Create(std::move(*stream));
            if (made) lock = std::move(*made);
        }
    }
    if (mode != "wait") {
        if (!lock) {
            std::cout << "failed: cannot open " << path << std::endl;
            return 1;
        }
        if (auto locked = lock->Lock(); !locked) {
            std::cout << "failed: " << locked.error().Text() << std::endl;
            return 1;
        }
    }
    std::cout << (mode == "wait" ? "waiting" : "locked") << std::endl;
    std::string ignored;
    while (std::getline(std::cin, ignored)) {
    }
    if (lock) static_cast<void>(lock->Unlock());
    return 0;
}
