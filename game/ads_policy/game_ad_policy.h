#pragma once
#include "engine/scene/object_ref.h"
#include "game/ads_policy/ads_manager.h"
#include "game/ads_policy/panel_ad.h"
#include "game/services/ad_policy.h"
#include "platform/json/json.h"

namespace engine {
class Scene;
}
namespace game {
class ISoundPlayer;
}

namespace ads {

class AdSystem;
class IMasterVolume;

// The game's ad policy seam, served by the scene's AdsManager and its prompt. Owned outside the
// scene, it finds nothing (and does nothing) while no game scene has them.
class GameAdPolicy : public game::IAdPolicy {
public:
    void UpdateBannerOnAction(game::BannerActionType action) override;
    void ShowRewardedVideo(game::AdSource source, std::function<void()> onComplete, const std::string& text,
                           bool showMessage) override;
    void ShowInterstitial(game::AdSource source) override;
    bool IsRewardedVideoPromptShown() const override;

    engine::Ref<AdsManager> manager;
    engine::Ref<PanelAd> panel;
};

struct AdPolicyParts {
    AdSystem* system = nullptr;
    IMasterVolume* volume = nullptr;
    const platform::IStoredSettings* settings = nullptr;
    game::ISoundPlayer* sounds = nullptr;
    // The prompt's view definition (the "PanelAd" of the module's views); none leaves the scene
    // without a prompt, and a logged error says why.
    const platform::json::Json* views = nullptr;
};

// Adds "AdsManager" and the prompt to the game scene, and points `policy` at them.
void BuildAdPolicy(engine::Scene& scene, const AdPolicyParts& parts, GameAdPolicy& policy);

}  // namespace ads
