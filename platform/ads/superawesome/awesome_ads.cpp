/*
 * Turns an SAEvent into the text of its enumerator, for example SAEvent::adEnded into "adEnded".
 * The strings are literals, so the caller can keep the pointer and must not free it.
 */
#include "platform/ads/superawesome/awesome_ads.h"

namespace platform::ads {

const char* SAEventName(SAEvent event) {
    switch (event) {
        case SAEvent::adLoaded:
            return "adLoaded";
        case SAEvent::adEmpty:
            return "adEmpty";
        case SAEvent::adFailedToLoad:
            return "adFailedToLoad";
        case SAEvent::adAlreadyLoaded:
            return "adAlreadyLoaded";
        case SAEvent::adShown:
            return "adShown";
        case SAEvent::adFailedToShow:
            return "adFailedToShow";
        case SAEvent::adClicked:
            return "adClicked";
        case SAEvent::adEnded:
            return "adEnded";
        case SAEvent::adClosed:
            return "adClosed";
    }
    // Reached only for a value cast from outside the enumerators, so the result is never null.
    return "";
}

}  // namespace platform::ads
