/*
 * Holds the banner's action names, a recording ad policy and the test for rooms where the banner
 * must stay away. The recording policy appends each call to a list and keeps one rewarded callback
 * in pending, which also stands for the open prompt. The room test reads the house and the camera
 * from the scene's services.
 */
#include "game/services/ad_policy.h"

#include "engine/scene/scene.h"
#include "game/world/game_camera.h"
#include "game/world/house.h"
#include "game/world/house_nest.h"

namespace game {

const char* BannerActionName(BannerActionType action) {
    switch (action) {
        case BannerActionType::Undefined:
            return "Undefined";
        case BannerActionType::ShowHouse:
            return "ShowHouse";
        case BannerActionType::HideHouse:
            return "HideHouse";
        case BannerActionType::SettingsMenu:
            return "SettingsMenu";
        case BannerActionType::ShowPetBook:
            return "ShowPetBook";
        case BannerActionType::ShowDailyReward:
            return "ShowDailyReward";
        case BannerActionType::ShowArea:
            return "ShowArea";
        case BannerActionType::ShowGrowScreen:
            return "ShowGrowScreen";
        case BannerActionType::ShowCollectEgg:
            return "ShowCollectEgg";
        case BannerActionType::MainMenu:
            return "MainMenu";
    }
    return "";
}

void RecordingAdPolicy::UpdateBannerOnAction(BannerActionType action) { bannerActions.push_back(action); }

void RecordingAdPolicy::ShowRewardedVideo(AdSource source, std::function<void()> onComplete, const std::string&, bool) {
    offers.push_back(source);
    // A new offer replaces an unfinished one, whose callback is dropped without running, while
    // offers still lists both. An empty callback leaves no prompt showing.
    pending = std::move(onComplete);
}

void RecordingAdPolicy::ShowInterstitial(AdSource source) { interstitials.push_back(source); }

bool RecordingAdPolicy::CompleteRewardedVideo() {
    // Emptied before the call, so that a callback offering another video keeps its new pending
    // entry.
    auto done = std::exchange(pending, {});
    if (!done) return false;
    done();
    return true;
}

bool CurrentRoomHidesBanner(const engine::Scene& scene) {
    const House* house = scene.Services().Get<House>().Get();
    const GameCamera* camera = scene.Services().Get<GameCamera>().Get();
    if (!house || !camera || !camera->CurrentRoomData) return false;
    for (const auto& ref : house->hideBannerWhenOccupied) {
        const HouseNest* nest = ref.Get();
        // Empty references are skipped; the room must match and the nest be occupied, and one such
        // nest is enough.
        if (nest && nest->room == camera->CurrentRoomData->roomRarity && nest->HasAnimal()) return true;
    }
    return false;
}

}  // namespace game
