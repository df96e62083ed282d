/*
 * Turns a size description into banner dimensions: SMART gets the same 320x50 as BANNER, and an
 * unlisted description keeps its text with width and height 0.
 */
#include "platform/ads/ironsource/iron_source_agent.h"

namespace platform::ads {

IronSourceBannerSize IronSourceBannerSize::Named(const std::string& description) {
    IronSourceBannerSize size;
    size.description = description;
    if (description == "BANNER" || description == "SMART") {
        size.width = 320;
        size.height = 50;
    } else if (description == "LARGE") {
        size.width = 320;
        size.height = 90;
    } else if (description == "RECTANGLE") {
        size.width = 300;
        size.height = 250;
    }
    return size;
}

}  // namespace platform::ads
