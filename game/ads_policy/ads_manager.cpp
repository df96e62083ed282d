/*
 * Decides when rewarded, interstitial and banner ads may appear in a scene, and shows those the ad
 * system has loaded. The two full-screen formats share the _isWatching flag, so one refuses to
 * start while the other runs, and both mute the game until they end. Interstitials also wait for a
 * cooldown, which a watched rewarded ad restarts. Banners follow the last action type and the
 * current room: a failed show starts a repeating retry, and hiding cancels it. Awake registers the
 * manager and starts the ad system's installation if needed; OnDestroy takes back the registration
 * and the impression handlers.
 */
#include "game/ads_policy/ads_manager.h"

#include <cmath>

#include "ads/core/ad_system.h"
#include "ads/networks/ironsource/iron_source_banner_ad.h"
#include "ads/networks/ironsource/iron_source_interstitial_ad.h"
#include "ads/networks/ironsource/iron_source_rewarded_ad.h"
#include "core/clock.h"
#include "core/log.h"
#include "core/tasks/spawn.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "game/ads_policy/master_volume.h"
#include "game/services/analytics_manager.h"
#include "platform/stored_settings.h"

namespace ads {
namespace {

constexpr const char* kBannerTag = "<color=orange>[BannerSystem]: </color>";
constexpr const char* kInterstitialTag = "<color=orange>[InterstitialSystem]: </color>";

void BannerLog(const std::string& text) { core::Log::Info(kBannerTag + text); }

// Whatever way a show ends, the game hears again what its sounds setting says.
class VolumeRestore {
public:
    // restoreTo comes from the sounds setting, not from the master volume in force before the
    // show.
    VolumeRestore(IMasterVolume* volume, float restoreTo) : _volume(volume), _restoreTo(restoreTo) {}
    // A copy would bring the sound back as soon as it was destroyed, possibly in the middle of an
    // ad.
    VolumeRestore(const VolumeRestore&) = delete;
    VolumeRestore& operator=(const VolumeRestore&) = delete;
    // Lives in the coroutine frame, so it runs on every co_return and also when a suspended show
    // is destroyed.
    ~VolumeRestore() {
        if (_volume) _volume->SetMasterVolume(_restoreTo);
    }

private:
    IMasterVolume* _volume;
    float _restoreTo;
};

}  // namespace

AdsManager* AdsManager::Instance(const engine::Scene& scene) { return scene.Services().Get<AdsManager>().Get(); }

void AdsManager::Awake() {
    GetScene().Services().Set<AdsManager>(engine::MakeRef(this));
    if (AdSystem* system = _services.system) {
        // The installation is tied to the ad system's lifetime and can finish after this manager
        // is gone, hence the check before touching members. Whatever the outcome, it applies the
        // latest action type again, since a banner asked for earlier may have found nothing
        // loaded.
        auto applyBannerRules = [alive = Lifetime(), this](const core::Outcome<void>&) {
            if (alive.Alive()) UpdateBannerOnAction(_currentBannerActionType);
        };
        // The registry outlives the scene, and so does its installation.
        if (system->InitState() == InitializeState::None)
            core::Spawn(system->Lifetime(), system->InstallAsync(), applyBannerRules);
    }
    // Holds back the first interstitial as well: with Awake at 5 s and an initial cooldown of 30,
    // none starts until after 35 s.
    _interstitialCulldownEndTime = Now() + interstitialInitialCulldownTime;
}

void AdsManager::OnDestroy() {
    CancelBannerRetries();
    // The handlers capture this manager and one of its slots, while the ads belong to a system
    // that outlives the scene; a handler left attached would reach a destroyed object.
    Detach(_rewardedImpression);
    Detach(_interstitialImpression);
    Detach(_bannerImpression);
    GetScene().Services().Clear<AdsManager>(this);
}

// Polls for changes that did not pass through ShowBannerAds. Size counts only while the banner is
// visible: a reported 100 that becomes 150 raises an update, but not on a hidden banner.
void AdsManager::Update() {
    if (!_bannerAd) return;
    const bool visible = _bannerAd->IsVisible();
    if (visible != _reportedBannerVisible || (visible && _bannerAd->SizeInPixels() != _reportedBannerSize))
        RaiseBannerUpdate(_bannerAd, visible);
}

// Remembers what it reports, so Update does not raise the same change again on the next frame. The
// banner may be null, which is recorded as size 0.
void AdsManager::RaiseBannerUpdate(IBannerAd* banner, bool visible) {
    _reportedBannerVisible = visible;
    _reportedBannerSize = banner ? banner->SizeInPixels() : 0;
    OnBannerUpdate.Raise(banner, visible);
}

double AdsManager::Now() const { return GetEngine().GetClock().RealtimeSinceStartup(); }

float AdsManager::SoundsVolume() const {
    // Sound counts as on when there are no settings or the key was never stored.
    const bool on = !_services.settings || _services.settings->GetInt("SoundsEnabled", 1) != 0;
    return on ? 1.0f : 0.0f;
}

void AdsManager::SetVolume(float volume) {
    if (_services.volume) _services.volume->SetMasterVolume(volume);
}

void AdsManager::Detach(Attached& attached) {
    if (!attached.ad) return;
    // Each ad class has its own event, so the concrete type must be found before the token can be
    // removed. The cast reads the ad, which must therefore still exist.
    if (auto* rewarded = dynamic_cast<IronSourceRewardedAd*>(attached.ad))
        rewarded->OnAdImpressionDataReceived.Remove(attached.token);
    else if (auto* interstitial = dynamic_cast<IronSourceInterstitialAd*>(attached.ad))
        interstitial->OnAdImpressionDataReceived.Remove(attached.token);
    else if (auto* banner = dynamic_cast<IronSourceBannerAd*>(attached.ad))
        banner->OnAdImpressionDataReceived.Remove(attached.token);
    // Emptying the slot makes a further call do nothing.
    attached = {};
}

template <class Ad>
void AdsManager::AttachImpressionHandler(Ad& ad, Attached& slot) {
    // One handler per format: a second show replaces the first attachment instead of stacking it.
    Detach(slot);
    slot.ad = &ad;
    // The slot is captured by reference, so it has to be a member that stays in place as long as
    // the handler is attached.
    slot.token = ad.OnAdImpressionDataReceived.Add([this, &slot](const std::optional<AdImpressionData>& data) {
        // Detaches itself: at most one impression per attachment.
        Detach(slot);
        SendImpression(data);
    });
}

void AdsManager::SendImpression(const std::optional<AdImpressionData>& data) {
    // An impression without data sends nothing, yet it has already used up the attachment.
    if (!data) return;
    if (game::AnalyticsManager* analytics = game::AnalyticsManager::Instance(GetScene()))
        analytics->SendAdImpressionEvent(data->AdPlatform, data->AdNetwork, data->AdUnit, data->AdFormat,
                                         data->AdCurrency, data->AdRevenue);
}

// AdFailed covers no loaded ad, cancellation and errors; AdCanceled means the show ended normally
// with false. Analytics and the cooldown are touched only for AdWatched.
core::Task<AdsManager::AdStatus> AdsManager::ShowRewardedAdAsync(game::AdSource adSource) {
    if (_isWatching) co_return AdStatus::AlreadyPlaying;
    _isWatching = true;
    SetVolume(0);
    VolumeRestore restore(_services.volume, SoundsVolume());
    IronSourceRewardedAd* ad = nullptr;
    if (!_services.system || !_services.system->TryGetLoaded(ad)) {
        if (_services.system) _services.system->Drivers().ResetAdSystemsRetryTimerValues();
        // Unlike the volume, the flag has no destructor to reset it, so each way out after setting
        // it must clear it; left set, it would block both formats.
        _isWatching = false;
        co_return AdStatus::AdFailed;
    }
    _watchedIrounsourceAd = ad;
    // Attached before the show starts so that an impression reported during it is not missed.
    AttachImpressionHandler(*ad, _rewardedImpression);
    core::Task<bool> show = ad->ShowAsync();
    // Cancellation and errors arrive as an outcome instead of an exception, so the flag is cleared
    // in one place for every ending.
    core::Outcome<bool> outcome = co_await show.Settle();
    _isWatching = false;
    if (outcome.IsCancelled()) {
        core::Log::Error("Could not show rewarded add. OperationCanceledException");
        co_return AdStatus::AdFailed;
    }
    if (outcome.IsError()) {
        core::Log::Error("Could not show rewarded add. Exception: " + outcome.Error().Text());
        co_return AdStatus::AdFailed;
    }
    if (!outcome.Value()) co_return AdStatus::AdCanceled;
    if (game::AnalyticsManager* analytics = game::AnalyticsManager::Instance(GetScene()))
        analytics->LogWatchedRewardedAdEvent(adSource, ad->NetworkName());
    ResetInterstitialCulldownTimer();
    co_return AdStatus::AdWatched;
}

// Returns true only when the show completed with true. It does not restart the cooldown itself;
// ShowInterstitial does that.
core::Task<bool> AdsManager::ShowInterstitialAdAsync(game::AdSource adSource) {
    if (!IsInterstitialCulldownPassed()) {
        core::Log::Info(std::string(kInterstitialTag) +
                        "Interstitial on culldown, Time left: " + std::to_string(InterstitialCulldownTimeLeft()));
        co_return false;
    }
    // The flag may also have been set by a rewarded ad.
    if (_isWatching) co_return false;
    _isWatching = true;
    SetVolume(0);
    VolumeRestore restore(_services.volume, SoundsVolume());
    IronSourceInterstitialAd* ad = nullptr;
    if (!_services.system || !_services.system->TryGetLoaded(ad)) {
        if (_services.system) _services.system->Drivers().ResetAdSystemsRetryTimerValues();
        _isWatching = false;
        co_return false;
    }
    _watchedIrounsourceAd = ad;
    AttachImpressionHandler(*ad, _interstitialImpression);
    core::Task<bool> show = ad->ShowAsync();
    core::Outcome<bool> outcome = co_await show.Settle();
    _isWatching = false;
    if (!outcome.HasValue()) {
        core::Log::Warning("Could not show interstitial ad. Exception: " +
                           (outcome.IsError() ? outcome.Error().Text() : std::string("OperationCanceledException")));
        co_return false;
    }
    if (!outcome.Value()) co_return false;
    if (game::AnalyticsManager* analytics = game::AnalyticsManager::Instance(GetScene()))
        analytics->LogWatchedInterstitialEvent(adSource, ad->NetworkName());
    co_return true;
}

void AdsManager::ShowInterstitial(game::AdSource adSource) {
    core::Spawn(Lifetime(), ShowInterstitialAdAsync(adSource), [this](const core::Outcome<bool>& outcome) {
        // A refused, failed or unfinished show leaves the cooldown as it was, so the next request
        // can try at once.
        if (outcome.HasValue() && outcome.Value()) ResetInterstitialCulldownTimer();
    });
}

bool AdsManager::IsInterstitialCulldownPassed() const { return Now() > _interstitialCulldownEndTime; }

void AdsManager::ResetInterstitialCulldownTimer() { _interstitialCulldownEndTime = Now() + interstitialCullDownTime; }

int AdsManager::InterstitialCulldownTimeLeft() const {
    // Truncates toward zero: 2.9 s gives 2, and 0.4 s gives 0 although the cooldown still holds.
    // Once it has passed by a second or more the result is negative.
    return static_cast<int>(std::trunc(_interstitialCulldownEndTime - Now()));
}

// Zero stands for no retry pending, so repeated calls are harmless.
void AdsManager::CancelBannerRetries() {
    if (_bannerRetry) GetEngine().GetTimers().Cancel(_bannerRetry);
    _bannerRetry = 0;
}

void AdsManager::UpdateBannerOnAction(BannerActionType type) {
    // Stored before the room check, so a request made in a room that hides banners is still known
    // when the rules are applied again.
    _currentBannerActionType = type;
    if (game::CurrentRoomHidesBanner(GetScene())) {
        // A retry started before would otherwise show the banner over the occupied nest later.
        CancelBannerRetries();
        if (_bannerAd && _bannerAd->IsVisible()) HideBannerAds();
        return;
    }
    switch (type) {
        // Leaves the banner and a pending retry as they are.
        case BannerActionType::Undefined:
            return;
        case BannerActionType::ShowHouse:
        case BannerActionType::ShowGrowScreen:
            TryShowBanners();
            return;
        default:
            HideBannerAds();
            return;
    }
}

// A banner that is missing or fails to show leads to the retry below. On success a retry still
// pending is left alone; its next run finds the banner visible and cancels itself.
void AdsManager::TryShowBanners() {
    BannerLog("Trying to show Banner");
    switch (ShowBannerAds(true)) {
        case BannerStatus::BannerShow:
            BannerLog("Showing success");
            return;
        case BannerStatus::BannerAlreadyShow:
            BannerLog("Already showing");
            return;
        case BannerStatus::NullBanner:
            BannerLog("Null Banner");
            break;
        case BannerStatus::FailedToShow:
            BannerLog("Failed to show Banner");
            break;
        case BannerStatus::BannerHide:
            break;
    }
    BannerLog("Retrying to show in 10 seconds");
    // Keeps at most one retry timer, since _bannerRetry can hold just one to cancel.
    CancelBannerRetries();
    _bannerRetry = GetEngine().GetTimers().Every(
        Lifetime(), 10, [this] { RetryShowBannerAds(); }, 1);
}

// On failure it simply returns and leaves the repeating timer to try again; a visible banner ends
// the retries.
void AdsManager::RetryShowBannerAds() {
    switch (ShowBannerAds(true)) {
        case BannerStatus::BannerShow:
            CancelBannerRetries();
            BannerLog("Retrying success, Showing success");
            return;
        case BannerStatus::BannerAlreadyShow:
            CancelBannerRetries();
            BannerLog("Retrying success ,Already showing");
            return;
        case BannerStatus::NullBanner:
            BannerLog("Retrying failed ,Null Banner");
            return;
        case BannerStatus::FailedToShow:
            BannerLog("Retrying failed ,Failed to show Banner");
            return;
        case BannerStatus::BannerHide:
            return;
    }
}

void AdsManager::HideBannerAds() {
    BannerLog("Hiding Banner");
    // Without this a pending retry would bring the banner back after it was hidden.
    CancelBannerRetries();
    ShowBannerAds(false);
}

AdsManager::BannerStatus AdsManager::ShowBannerAds(bool state) {
    if (!state) {
        if (_bannerAd) _bannerAd->Hide();
        // Raised even when there is no banner or it was already hidden, so listeners hear of every
        // hide request.
        RaiseBannerUpdate(_bannerAd, false);
        return BannerStatus::BannerHide;
    }
    if (_bannerAd && _bannerAd->IsVisible()) {
        BannerLog("name " + _bannerAd->NetworkName());
        return BannerStatus::BannerAlreadyShow;
    }
    IronSourceBannerAd* banner = nullptr;
    if (!_services.system || !_services.system->TryGetLoaded(banner)) {
        BannerLog("BannerAd is null, waiting for initialization");
        return BannerStatus::NullBanner;
    }
    // Kept even if the show below fails, so that later hiding and polling act on this banner.
    _bannerAd = banner;
    // Nothing is raised here; if this banner had not been reported as visible, Update does so.
    if (banner->IsVisible()) {
        BannerLog("name " + banner->NetworkName());
        return BannerStatus::BannerAlreadyShow;
    }
    const bool shown = banner->Show();
    if (banner->NetworkName() == IronSourceNetworkName) AttachImpressionHandler(*banner, _bannerImpression);
    if (!shown) return BannerStatus::FailedToShow;
    BannerLog("name " + banner->NetworkName());
    RaiseBannerUpdate(banner, true);
    return BannerStatus::BannerShow;
}

}  // namespace ads
