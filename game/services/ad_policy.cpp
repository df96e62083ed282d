#include "game/services/ad_policy.h"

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
    pending = std::move(onComplete);
}

bool RecordingAdPolicy::CompleteRewardedVideo() {
    auto done = std::exchange(pending, {});
    if (!done) return false;
    done();
    return true;
}

}  // namespace game
