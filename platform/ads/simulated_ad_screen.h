#pragma once
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "core/clock.h"

namespace platform::ads {

enum class SimulatedAdFormat { Interstitial, Rewarded };
const char* SimulatedAdFormatName(SimulatedAdFormat format);

// What the simulated networks put on the screen: at most one full-screen ad, and the banners each
// network shows. The views of the desktop game draw it; the scenario runner and the tests play the
// player. Times are real time, so a paused game does not pause an ad. Main thread only.
class SimulatedAdScreen {
public:
    // Children's-app rules: the close button of a full-screen ad appears only after this long.
    static constexpr double kCloseButtonSeconds = 5;

    struct FullScreenAd {
        std::string network;
        SimulatedAdFormat format = SimulatedAdFormat::Interstitial;
        double openedAt = 0;
        double durationSeconds = 0;
    };

    explicit SimulatedAdScreen(const core::Clock& clock) : _clock(clock) {}

    // How long the content of each format runs before it ends on its own.
    double rewardedSeconds = 15;
    double interstitialSeconds = 8;

    // The network's side. False when another full-screen ad is up. `onClosed` hears whether the
    // content ran to its end before the ad went.
    bool Open(const std::string& network, SimulatedAdFormat format, std::function<void(bool toTheEnd)> onClosed);
    // `atTop`: where the network was told to put it (the top edge, or the bottom).
    void SetBanner(const std::string& network, bool visible, int heightPixels = 0, bool atTop = false);

    // The player's side.
    const std::optional<FullScreenAd>& Showing() const { return _showing; }
    double Elapsed() const;
    // Seconds of content left (0 once it has run its course).
    double Remaining() const;
    bool CanClose() const;
    // Presses the close button; false when there is no ad or its button is not shown yet.
    bool Close();
    // Once a frame: an ad whose content has run its course closes.
    void Tick();
    // The banners on screen, by network, with their height in pixels.
    const std::map<std::string, int>& Banners() const { return _banners; }
    bool BannerAtTop(const std::string& network) const { return _bannersAtTop.contains(network); }

private:
    void End(bool toTheEnd);

    const core::Clock& _clock;
    std::optional<FullScreenAd> _showing;
    std::function<void(bool)> _onClosed;
    std::map<std::string, int> _banners;
    std::set<std::string> _bannersAtTop;
};

}  // namespace platform::ads
