/*
 * Keeps the single full-screen ad slot and the banners by network, measuring time with the
 * real-time clock. Open fills the slot; Close or Tick empties it through End, which tells the
 * network whether the content finished.
 */
#include "platform/ads/simulated_ad_screen.h"

#include <algorithm>
#include <utility>

namespace platform::ads {

const char* SimulatedAdFormatName(SimulatedAdFormat format) {
    return format == SimulatedAdFormat::Rewarded ? "rewarded" : "interstitial";
}

bool SimulatedAdScreen::Open(const std::string& network, SimulatedAdFormat format, std::function<void(bool)> onClosed) {
    if (_showing) return false;
    const double duration = format == SimulatedAdFormat::Rewarded ? rewardedSeconds : interstitialSeconds;
    _showing = FullScreenAd{network, format, _clock.RealtimeSinceStartup(), duration};
    _onClosed = std::move(onClosed);
    return true;
}

void SimulatedAdScreen::SetBanner(const std::string& network, bool visible, int heightPixels, bool atTop) {
    if (visible)
        _banners[network] = heightPixels;
    else
        _banners.erase(network);
    // Hiding also forgets the edge, and showing again at the bottom moves a banner from the top.
    if (visible && atTop)
        _bannersAtTop.insert(network);
    else
        _bannersAtTop.erase(network);
}

double SimulatedAdScreen::Elapsed() const { return _showing ? _clock.RealtimeSinceStartup() - _showing->openedAt : 0; }

double SimulatedAdScreen::Remaining() const {
    return _showing ? std::max(0.0, _showing->durationSeconds - Elapsed()) : 0;
}

bool SimulatedAdScreen::CanClose() const { return _showing && Elapsed() >= kCloseButtonSeconds; }

bool SimulatedAdScreen::Close() {
    if (!CanClose()) return false;
    // An 8-second interstitial closed at 6 has 2 seconds left, so this passes false.
    End(Remaining() <= 0);
    return true;
}

void SimulatedAdScreen::Tick() {
    if (_showing && Remaining() <= 0) End(true);
}

void SimulatedAdScreen::End(bool toTheEnd) {
    _showing.reset();
    // The slot and the callback are both emptied before the call, so the callback can open another
    // ad without its own handler being overwritten or run twice.
    if (auto closed = std::exchange(_onClosed, {})) closed(toTheEnd);
}

}  // namespace platform::ads
