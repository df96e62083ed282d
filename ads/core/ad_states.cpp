/*
 * Gives load and show states their names as static strings, which callers need not free.
 */
#include "ads/core/ad_states.h"

namespace ads {

const char* AdLoadStateName(AdLoadState state) {
    // With no default case, a compiler that checks enum switches can point out a state added
    // without a name.
    switch (state) {
        case AdLoadState::None:
            return "None";
        case AdLoadState::Loading:
            return "Loading";
        case AdLoadState::Loaded:
            return "Loaded";
        case AdLoadState::FailedToLoad:
            return "FailedToLoad";
        case AdLoadState::LoadCanceled:
            return "LoadCanceled";
    }
    // Only a value outside the enum, such as a cast 9, gets here.
    return "";
}

const char* AdShowStateName(AdShowState state) {
    switch (state) {
        case AdShowState::Shown:
            return "Shown";
        case AdShowState::Waiting:
            return "Waiting";
        case AdShowState::Opening:
            return "Opening";
        case AdShowState::Showing:
            return "Showing";
        case AdShowState::Closed:
            return "Closed";
        case AdShowState::FailedToShow:
            return "FailedToShow";
    }
    return "";
}

}  // namespace ads
