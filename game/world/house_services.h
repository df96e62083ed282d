#pragma once

namespace platform {
class IAnalyticsService;
class IUrlOpener;
}  // namespace platform

namespace game {

class ISoundPlayer;
class IAdPolicy;
class IHouseScreens;
class ILabScreens;

// The screens and services the house calls. All are owned outside the scene and outlive it.
struct HouseServices {
    platform::IAnalyticsService* analytics = nullptr;
    ISoundPlayer* sounds = nullptr;
    IAdPolicy* ads = nullptr;
    IHouseScreens* screens = nullptr;
    ILabScreens* lab = nullptr;
    platform::IUrlOpener* urls = nullptr;
};

}  // namespace game
