#pragma once

namespace game {

class IGameAnalytics;
class ISoundPlayer;
class IAdPolicy;
class IHouseScreens;

// The screens and services the house calls. All are owned outside the scene and outlive it.
struct HouseServices {
    IGameAnalytics* analytics = nullptr;
    ISoundPlayer* sounds = nullptr;
    IAdPolicy* ads = nullptr;
    IHouseScreens* screens = nullptr;
};

}  // namespace game
