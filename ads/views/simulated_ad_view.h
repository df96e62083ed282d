#pragma once
#include "core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object_ref.h"

namespace engine {
class UIButton;
class UIImage;
class UIText;
}  // namespace engine

namespace platform::ads {
class SimulatedAdScreen;
}

namespace ads {

// Draws what the simulated networks put on the screen: a full-screen ad as a plain coloured view
// with the network's name, its format and a countdown, whose close button appears only after 5 s;
// and the banner strip along the edge its network was given. Sits on the "AdScreenCanvas" view.
class SimulatedAdView : public engine::Behaviour {
public:
    explicit SimulatedAdView(platform::ads::SimulatedAdScreen& screen) : _screen(screen) {}
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Brings the view in line with the screen at once (Update does it every frame).
    void Refresh();

private:
    platform::ads::SimulatedAdScreen& _screen;
    engine::ObjectRef _fullScreen, _banner, _closeButtonObject;
    engine::Ref<engine::UIImage> _fullScreenImage, _bannerImage;
    engine::Ref<engine::UIText> _networkText, _formatText, _countdownText, _bannerText;
    engine::Ref<engine::UIButton> _closeButton;
    core::Event<>::Token _closeToken = 0;
};

}  // namespace ads
