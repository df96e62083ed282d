#pragma once
#include <functional>

#include "game/screens/screen_panel.h"

namespace game {

// The first screen of every launch: the play button with its moving shine, over the house.
class PanelMainMenu : public ScreenPanel {
public:
    engine::Ref<engine::UIButton> playButton;
    engine::ObjectRef shinyEffect;
    // The shine's horizontal travel across the button, canvas pixels, for the value 0 to 2.
    float shineFrom = -260, shineTo = 260;
    // Shows (true) or hides the maker's strip of other games under the menu; none leaves the menu
    // without one.
    std::function<void(bool)> crossPromoShowHorizontalBanner;

    void Awake() override;
    void Start() override;
    void Update() override;

    void Play();
    bool IsShown() const;

private:
    bool _bannerEnabled = true;
};

}  // namespace game
