#pragma once
#include <cstdint>
#include <functional>

#include "game/screens/screen_panel.h"

namespace game {

// A one-off hint that shows after a delay and tells its caller when the player closes it.
class PanelTutorial : public ScreenPanel {
public:
    engine::ObjectRef staticContent, animatedContent;
    engine::Ref<engine::UIButton> closeButton;

    void Awake() override;
    void OnDisable() override;

    void Show(float delayTime, std::function<void()> onClosed);
    // Its contents are showing.
    bool IsVisible() const;

private:
    void ShowContents();
    void CancelPending();

    std::function<void()> _onClosed;
    std::uint64_t _pendingShow = 0;
};

}  // namespace game
