#pragma once
#include <cstdint>
#include <vector>

#include "core/math.h"
#include "game/screens/screen_panel.h"

namespace game {

// Asks for stars; four or five open the game's store page.
class PanelRateUs : public ScreenPanel {
public:
    engine::ObjectRef content;
    engine::Ref<engine::UIButton> rateUsButton, closeButton;
    std::vector<engine::Ref<engine::UIButton>> starsButtons;
    core::Color deselectedStarColor{0.55f, 0.5f, 0.6f, 1};
    std::int32_t starsSelected = 5;
    // Opens the game's own store page; the house screen gives it.
    std::function<void()> rateUs;

    void Awake() override;
    void Show();
    void Close();
    bool IsShown() const;
    void SelectStars(int stars);

private:
    void Rate();
};

}  // namespace game
