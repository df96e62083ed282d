/*
 * Mirrors the simulated ad screen onto scene objects. Awake resolves the objects and components by
 * path once; Refresh then copies the screen's current state into them, every frame and once at
 * start. The view keeps no ad state of its own: the close button only tells the screen to close,
 * and the result shows at the next Refresh.
 */
#include "ads/views/simulated_ad_view.h"

#include <cmath>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "platform/ads/simulated_ad_screen.h"

namespace ads {
namespace {

// One calm colour per network, so a person trying the outcomes sees at once whose ad is up.
core::Color NetworkColor(const std::string& network) {
    if (network == "ironsource") return {0.22f, 0.36f, 0.62f, 1};
    if (network == "kidoz") return {0.93f, 0.55f, 0.2f, 1};
    if (network == "super_awesome_ads") return {0.52f, 0.33f, 0.68f, 1};
    // Any other network name gets this green, so a new network is still drawn.
    return {0.35f, 0.6f, 0.45f, 1};
}

// Gives an empty reference when the path or the component is absent; Refresh tests each one before
// use, so a view without some of the parts still works.
template <class T>
engine::Ref<T> RefAt(const engine::SceneObject& root, std::string_view path) {
    const engine::SceneObject* o = root.Find(path);
    return o ? o->GetRef<T>() : engine::Ref<T>();
}

engine::ObjectRef ObjectAt(const engine::SceneObject& root, std::string_view path) {
    engine::SceneObject* o = root.Find(path);
    return o ? o->Handle() : engine::ObjectRef();
}

}  // namespace

void SimulatedAdView::Awake() {
    const engine::SceneObject& root = Object();
    _fullScreen = ObjectAt(root, "SimulatedFullScreenAd");
    _banner = ObjectAt(root, "SimulatedBanner");
    _closeButtonObject = ObjectAt(root, "SimulatedFullScreenAd/ButtonClose");
    _fullScreenImage = RefAt<engine::UIImage>(root, "SimulatedFullScreenAd");
    _bannerImage = RefAt<engine::UIImage>(root, "SimulatedBanner");
    _networkText = RefAt<engine::UIText>(root, "SimulatedFullScreenAd/NetworkName");
    _formatText = RefAt<engine::UIText>(root, "SimulatedFullScreenAd/Format");
    _countdownText = RefAt<engine::UIText>(root, "SimulatedFullScreenAd/Countdown/CountdownText");
    _bannerText = RefAt<engine::UIText>(root, "SimulatedBanner/BannerText");
    _closeButton = RefAt<engine::UIButton>(root, "SimulatedFullScreenAd/ButtonClose");
    if (_closeButton) _closeToken = _closeButton->onClick.Add([this] { _screen.Close(); });
    Refresh();
}

void SimulatedAdView::OnDestroy() {
    // The button may be missing or already gone by now, so it is tested before its handler, which
    // captures this, is removed.
    if (_closeButton) _closeButton->onClick.Remove(_closeToken);
}

void SimulatedAdView::Update() { Refresh(); }

void SimulatedAdView::Refresh() {
    const auto& showing = _screen.Showing();
    // Runs with no ad showing too, which is what hides the view after a close; the texts and
    // colour below are then left as they were.
    if (engine::SceneObject* o = _fullScreen.Get()) o->SetActive(showing.has_value());
    if (showing) {
        if (_fullScreenImage) _fullScreenImage->color = NetworkColor(showing->network);
        if (_networkText) _networkText->text = showing->network;
        if (_formatText)
            _formatText->text =
                showing->format == platform::ads::SimulatedAdFormat::Rewarded ? "rewarded video" : "interstitial";
        // Rounded up so that the count reaches 0 only when the time is over: 4.2 s shows 5, 0.3 s
        // shows 1, and 0 clears the text.
        const int left = static_cast<int>(std::ceil(_screen.Remaining()));
        if (_countdownText) _countdownText->text = left > 0 ? std::to_string(left) : "";
        if (engine::SceneObject* o = _closeButtonObject.Get()) o->SetActive(_screen.CanClose());
    }
    const auto& banners = _screen.Banners();
    engine::SceneObject* banner = _banner.Get();
    if (!banner) return;
    banner->SetActive(!banners.empty());
    if (banners.empty()) return;
    // One strip exists, so only the first entry is drawn even when several networks have a banner
    // up. The emptiness test above must come first, as begin() of an empty container cannot be
    // dereferenced.
    const auto& [network, heightPixels] = *banners.begin();
    if (_bannerImage) _bannerImage->color = NetworkColor(network);
    if (_bannerText) _bannerText->text = network + " banner";
    // The SDK gives its height in screen pixels; the strip is laid out in canvas pixels.
    if (auto* rect = banner->GetComponent<engine::RectTransform>()) {
        const engine::Canvas* canvas = rect->GetCanvas();
        const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
        // A strip of 100 screen pixels at scale 2 becomes 50 canvas pixels. Without a canvas, or
        // with a scale of 0 or less, the height is used unscaled, which avoids dividing by zero.
        rect->sizeDelta.y = static_cast<float>(heightPixels) / (scale > 0 ? scale : 1.0f);
        // Along the edge the network was told.
        const float edge = _screen.BannerAtTop(network) ? 0.0f : 1.0f;
        // Anchors and pivot share one value, 0 for the top and 1 for the bottom, so the strip
        // stays against its edge whatever its height.
        rect->anchorMin.y = rect->anchorMax.y = rect->pivot.y = edge;
    }
}

}  // namespace ads
