#pragma once
#include <cstdint>

namespace files {

// The state of a client's hosting configuration.
enum class InitializationState : std::int32_t {
    NotInitialized = 0,  // never requested
    NoInternet = 1,      // an initialisation found the network unreachable
    Initializing = 2,    // a configuration fetch is under way
    Initialized = 3,     // a configuration is loaded
    Failed = 4,          // the last configuration fetch failed
};

// The state of one key.
enum class FileState : std::int32_t {
    None = 0,           // no usable local copy
    Ready = 1,          // a local copy exists and is current, or cannot be compared
    Downloading = 2,    // a download of this key is under way
    RequireUpdate = 3,  // a local copy exists, but the configuration lists another hash
};

const char* InitializationStateName(InitializationState state);
const char* FileStateName(FileState state);

}  // namespace files
