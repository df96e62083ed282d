/*
 * Passes the game's ad requests on to the scene's AdsManager and PanelAd, and builds both for a
 * scene. GameAdPolicy looks its references up on every call, so a request that finds no object is
 * dropped along with its callback. BuildAdPolicy creates the manager, links its banner event to
 * the policy, then adds the prompt.
 */
#include "game/ads_policy/game_ad_policy.h"

#include "ads/views/ad_view_defs.h"
#include "core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace ads {

void GameAdPolicy::UpdateBannerOnAction(game::BannerActionType action) {
    if (AdsManager* m = manager.Get()) m->UpdateBannerOnAction(action);
}

void GameAdPolicy::ShowRewardedVideo(game::AdSource source, std::function<void()> onComplete, const std::string& text,
                                     bool showMessage) {
    if (PanelAd* p = panel.Get()) p->ShowRewardedVideo(source, std::move(onComplete), text, showMessage);
}

void GameAdPolicy::ShowInterstitial(game::AdSource source) {
    if (AdsManager* m = manager.Get()) m->ShowInterstitial(source);
}

bool GameAdPolicy::IsRewardedVideoPromptShown() const {
    const PanelAd* p = panel.Get();
    return p && p->IsOpen();
}

void BuildAdPolicy(engine::Scene& scene, const AdPolicyParts& parts, GameAdPolicy& policy) {
    auto& manager = scene.CreateObject("AdsManager")
                        .AddComponent<AdsManager>(AdsManager::Services{parts.system, parts.volume, parts.settings});
    policy.manager = engine::MakeRef(&manager);
    // The game's screens hear of the banner through the seam, as its size on the screen.
    manager.OnBannerUpdate.Add([&policy](IBannerAd* banner, bool visible) {
        // The size lives on this stack frame, so listeners may use the pointer only during the
        // call. The policy is captured by reference and must outlive the manager's event.
        const game::BannerSize size{banner ? static_cast<float>(banner->SizeInPixels()) : 0.0f};
        policy.OnBannerUpdate.Raise(banner ? &size : nullptr, visible);
    });
    // Cleared before the early returns, so a build without a prompt can't keep pointing at an
    // earlier one.
    policy.panel.Reset();
    if (!parts.views) return;
    auto view = InstantiateAdView(scene, *parts.views, "PanelAd");
    if (!view) {
        core::Log::Error("cannot build the rewarded-video prompt: " + view.error().Text());
        return;
    }
    engine::SceneObject* canvas = *view;
    policy.panel = engine::MakeRef(&canvas->AddComponent<PanelAd>(parts.sounds));
}

}  // namespace ads
