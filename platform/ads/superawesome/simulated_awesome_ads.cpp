/*
 * Plays the part of the ads SDK without a network: each call is recorded, and results come back
 * later through the callback of the banner or full-screen object. A load waits loadSeconds and
 * then takes the next fill answer from the shared SDK object. A full-screen play needs a filled
 * placement, uses its ad up and reports again when the simulated screen closes it. Banners keep
 * one loaded state each, while full-screen ads keep one per placement.
 */
#include "platform/ads/superawesome/simulated_awesome_ads.h"

namespace platform::ads {

// ---- banner

void SimulatedSABanner::setConfigurationProduction() {
    _sdk.Record("banner.setConfigurationProduction");
    production = true;
}
void SimulatedSABanner::enableTestMode() {
    _sdk.Record("banner.enableTestMode");
    testMode = true;
}
void SimulatedSABanner::disableTestMode() {
    _sdk.Record("banner.disableTestMode");
    testMode = false;
}
void SimulatedSABanner::setPositionTop() {
    _sdk.Record("banner.setPositionTop");
    top = true;
}
void SimulatedSABanner::setPositionBottom() {
    _sdk.Record("banner.setPositionBottom");
    top = false;
}
void SimulatedSABanner::setSize_300_50() {
    _sdk.Record("banner.setSize_300_50");
    width = 300, height = 50;
}
void SimulatedSABanner::setSize_320_50() {
    _sdk.Record("banner.setSize_320_50");
    width = 320, height = 50;
}
void SimulatedSABanner::setSize_728_90() {
    _sdk.Record("banner.setSize_728_90");
    width = 728, height = 90;
}
void SimulatedSABanner::setSize_300_250() {
    _sdk.Record("banner.setSize_300_250");
    width = 300, height = 250;
}

void SimulatedSABanner::load(int placement) {
    _sdk.Record("banner.load", std::to_string(placement));
    // Nothing changes until the delay is over, so a play right after load still sees the old
    // state. The fill answer is also taken then, which means answers go to loads in the order they
    // finish.
    _sdk.After(_sdk.loadSeconds, [this, placement] {
        // An empty answer replaces an earlier ad, so the banner cannot be played until another
        // load fills.
        _loaded = _sdk.NextFill();
        _loadedPlacement = placement;
        callback.Raise(placement, _loaded ? SAEvent::adLoaded : SAEvent::adEmpty);
    });
}

void SimulatedSABanner::play() {
    _sdk.Record("banner.play");
    // Playing does not clear _loaded: a filled banner can be closed and played again without a new
    // load. Before the first load has finished, the failure is reported for placement 0.
    if (!_loaded) {
        _sdk.Deliver([this] { callback.Raise(_loadedPlacement, SAEvent::adFailedToShow); });
        return;
    }
    _sdk.Screen().SetBanner(_sdk.Name(), true, height);
    _sdk.Deliver([this] { callback.Raise(_loadedPlacement, SAEvent::adShown); });
}

void SimulatedSABanner::close() {
    _sdk.Record("banner.close");
    // Only takes the banner off the screen; no event is raised and the loaded ad stays.
    _sdk.Screen().SetBanner(_sdk.Name(), false);
}

// ---- interstitial and video

void SimulatedSAFullScreen::Set(const std::string& key, const std::string& value) {
    // The record joins kind and key, so enableCloseAtEnd on the video is recorded as
    // "video.closeAtEnd" with "on". Opposite setters share a key, so the last call wins.
    _sdk.Record(_kind + "." + key, value);
    settings[key] = value;
}
void SimulatedSAFullScreen::setConfigurationProduction() { Set("configuration", "production"); }
void SimulatedSAFullScreen::enableTestMode() { Set("testMode", "on"); }
void SimulatedSAFullScreen::disableTestMode() { Set("testMode", "off"); }
void SimulatedSAFullScreen::enableBackButton() { Set("backButton", "on"); }
void SimulatedSAFullScreen::disableBackButton() { Set("backButton", "off"); }
void SimulatedSAFullScreen::setOrientationPortrait() { Set("orientation", "portrait"); }
void SimulatedSAFullScreen::setOrientationLandscape() { Set("orientation", "landscape"); }
void SimulatedSAFullScreen::setOrientationAny() { Set("orientation", "any"); }
void SimulatedSAFullScreen::enableCloseButtonWithWarning() { Set("closeButton", "with warning"); }
void SimulatedSAFullScreen::disableCloseButton() { Set("closeButton", "off"); }
void SimulatedSAFullScreen::enableCloseAtEnd() { Set("closeAtEnd", "on"); }
void SimulatedSAFullScreen::disableCloseAtEnd() { Set("closeAtEnd", "off"); }

void SimulatedSAFullScreen::ApplySettings() {
    _sdk.Record(_kind + ".ApplySettings");
    // Copies the whole map; a setting made after this stays out of `applied` until the next call.
    applied = settings;
}

void SimulatedSAFullScreen::load(int placement) {
    _sdk.Record(_kind + ".load", std::to_string(placement));
    _sdk.After(_sdk.loadSeconds, [this, placement] {
        const bool filled = _sdk.NextFill();
        // A later empty load takes away an ad the placement already held.
        available[placement] = filled;
        callback.Raise(placement, filled ? SAEvent::adLoaded : SAEvent::adEmpty);
    });
}

bool SimulatedSAFullScreen::hasAdAvailable(int placement) {
    _sdk.Record(_kind + ".hasAdAvailable", std::to_string(placement));
    // Looks up with find so that asking about an unknown placement adds no entry to `available`.
    auto it = available.find(placement);
    return it != available.end() && it->second;
}

void SimulatedSAFullScreen::play(int placement) {
    _sdk.Record(_kind + ".play", std::to_string(placement));
    // This check records itself too, so a play leaves a "play" record followed by a
    // "hasAdAvailable" record.
    if (!hasAdAvailable(placement)) {
        _sdk.Deliver([this, placement] { callback.Raise(placement, SAEvent::adFailedToShow); });
        return;
    }
    const bool video = _format == SimulatedAdFormat::Rewarded;
    const bool opened = _sdk.Screen().Open(_sdk.Name(), _format, [this, placement, video](bool toTheEnd) {
        // Only the video can earn adEnded, and only when watched to the end with a timing other
        // than Never. An interstitial therefore reports just adClosed here.
        const bool ended = video && toTheEnd && _sdk.reward != RewardTiming::Never;
        if (ended && _sdk.reward == RewardTiming::OnClose)
            _sdk.Deliver([this, placement] { callback.Raise(placement, SAEvent::adEnded); });
        _sdk.Deliver([this, placement] { callback.Raise(placement, SAEvent::adClosed); });
        if (ended && _sdk.reward == RewardTiming::Late)
            _sdk.After(_sdk.rewardDelaySeconds, [this, placement] { callback.Raise(placement, SAEvent::adEnded); });
    });
    if (!opened) {
        _sdk.Deliver([this, placement] { callback.Raise(placement, SAEvent::adFailedToShow); });
        return;
    }
    // The ad is used up only once the screen has opened; after a refused Open it can be played
    // again without a load.
    available[placement] = false;
    _sdk.Deliver([this, placement] { callback.Raise(placement, SAEvent::adShown); });
}

// ---- the SDK

SimulatedAwesomeAds::SimulatedAwesomeAds(const core::Clock& clock, SimulatedAdScreen& screen, std::uint64_t seed)
    : SimulatedNetwork(kNetwork, clock, screen, seed),
      _interstitial(*this, "interstitial", SimulatedAdFormat::Interstitial),
      _video(*this, "video", SimulatedAdFormat::Rewarded) {}

void SimulatedAwesomeAds::init(bool loggingEnabled) {
    Record("init", loggingEnabled ? "true" : "false");
    _initialized = true;
}

std::shared_ptr<ISABannerAd> SimulatedAwesomeAds::CreateBanner() {
    Record("CreateBanner");
    auto banner = std::make_shared<SimulatedSABanner>(*this);
    // The list shares ownership, so a banner whose caller lets go of it stays alive for delayed
    // callbacks that hold its bare `this`.
    _banners.push_back(banner);
    return banner;
}

}  // namespace platform::ads
