/*
 * Maps the two state enums to fixed names. The switches have no default, so a compiler that warns
 * about unhandled enumerators points at a state added to the header but not here.
 */
#include "files/client/file_state.h"

namespace files {

const char* InitializationStateName(InitializationState state) {
    switch (state) {
        case InitializationState::NotInitialized:
            return "NotInitialized";
        case InitializationState::NoInternet:
            return "NoInternet";
        case InitializationState::Initializing:
            return "Initializing";
        case InitializationState::Initialized:
            return "Initialized";
        case InitializationState::Failed:
            return "Failed";
    }
    // Reached by a value outside the enumerators, for example one cast from the integer 9.
    return "Unknown";
}

const char* FileStateName(FileState state) {
    switch (state) {
        case FileState::None:
            return "None";
        case FileState::Ready:
            return "Ready";
        case FileState::Downloading:
            return "Downloading";
        case FileState::RequireUpdate:
            return "RequireUpdate";
    }
    return "Unknown";
}

}  // namespace files
