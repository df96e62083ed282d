/*
 * Wires four buttons to the ad registry and keeps their visibility in step with what is loaded.
 * Awake finds the buttons, adds the click handlers and subscribes to RefreshState, whose handler
 * runs Refresh.
 */
#include "ads/views/ads_use_examples.h"

#include "ads/core/ad_system.h"
#include "core/tasks/spawn.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_button.h"

namespace ads {
namespace {

// A missing object gives an empty reference, and the callers test for it, so a view may leave out
// a button.
engine::Ref<engine::UIButton> ButtonAt(const engine::SceneObject& root, std::string_view name) {
    const engine::SceneObject* o = root.Find(std::string("Buttons/") + std::string(name));
    return o ? o->GetRef<engine::UIButton>() : engine::Ref<engine::UIButton>();
}

void SetShown(const engine::Ref<engine::UIButton>& button, bool shown) {
    if (button) button->Object().SetActive(shown);
}

}  // namespace

void AdsUseExamples::Awake() {
    const engine::SceneObject& root = Object();
    _rewarded = ButtonAt(root, "ButtonShowRewarded");
    _showBanner = ButtonAt(root, "ButtonShowBanner");
    _hideBanner = ButtonAt(root, "ButtonHideBanner");
    _interstitial = ButtonAt(root, "ButtonShowInterstitial");
    if (_rewarded)
        _rewarded->onClick.Add([this] {
            // Looked up at the click rather than kept from Refresh, since the loaded ad may have
            // changed since then.
            IRewardedAd* ad = nullptr;
            if (_system.TryGetLoaded(ad)) core::Spawn(Lifetime(), ad->ShowAsync());
        });
    if (_showBanner)
        _showBanner->onClick.Add([this] {
            IBannerAd* ad = nullptr;
            if (_system.TryGetLoaded(ad)) ad->Show();
        });
    if (_hideBanner)
        _hideBanner->onClick.Add([this] {
            // Hides every banner the registry returns, not just the one TryGetLoaded would pick,
            // so no loaded state is needed.
            for (IBannerAd* ad : _system.Get<IBannerAd>()) ad->Hide();
        });
    if (_interstitial)
        _interstitial->onClick.Add([this] {
            IInterstitialAd* ad = nullptr;
            if (_system.TryGetLoaded(ad)) core::Spawn(Lifetime(), ad->ShowAsync());
        });
    // The handler captures this, so OnDestroy must remove it by this token.
    _refreshToken = _system.RefreshState.Add([this] { Refresh(); });
    // The event reports later changes only; this call sets the buttons' first state.
    Refresh();
}

void AdsUseExamples::OnDestroy() { _system.RefreshState.Remove(_refreshToken); }

void AdsUseExamples::Refresh() {
    IRewardedAd* rewarded = nullptr;
    IBannerAd* banner = nullptr;
    IInterstitialAd* interstitial = nullptr;
    SetShown(_rewarded, _system.TryGetLoaded(rewarded));
    const bool hasBanner = _system.TryGetLoaded(banner);
    SetShown(_showBanner, hasBanner);
    // Follows whether a banner is loaded, not whether one is on screen.
    SetShown(_hideBanner, hasBanner);
    SetShown(_interstitial, _system.TryGetLoaded(interstitial));
}

}  // namespace ads
