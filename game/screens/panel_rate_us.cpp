/*
 * Runs the rating window: the star buttons set the score, the rate button acts on it and closes.
 * The score lives in starsSelected, so a choice is still there the next time the window opens.
 */
#include "game/screens/panel_rate_us.h"

#include "engine/scene/scene.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "game/services/analytics_manager.h"
#include "game/world/house.h"

namespace game {

void PanelRateUs::Awake() {
    // Button indexes start at 0 and scores at 1, so the first button gives 1 star.
    for (std::size_t i = 0; i < starsButtons.size(); ++i)
        Connect(starsButtons[i], [this, i] { SelectStars(static_cast<int>(i) + 1); });
    Connect(rateUsButton, [this] { Rate(); });
    Connect(closeButton, [this] {
        Close();
        ButtonSound();
    });
    Object().SetActive(false);
}

bool PanelRateUs::IsShown() const { return Object().ActiveSelf(); }

void PanelRateUs::Show() {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance(GetScene())) analytics->LogRateUsPopup();
    Object().SetActive(true);
    // Selecting the current score again changes nothing but repaints the stars to match it.
    SelectStars(starsSelected);
    PopIn(content.Get());
}

void PanelRateUs::Close() { Object().SetActive(false); }

void PanelRateUs::SelectStars(int stars) {
    starsSelected = stars;
    // With a score of 3, buttons 0 to 2 turn white and the rest take the deselected colour.
    for (std::size_t i = 0; i < starsButtons.size(); ++i)
        if (engine::UIButton* b = starsButtons[i].Get())
            if (auto* image = b->Object().GetComponent<engine::UIImage>())
                image->color = static_cast<int>(i) < stars ? core::Color{1, 1, 1, 1} : deselectedStarColor;
}

void PanelRateUs::Rate() {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance(GetScene())) analytics->LogRateUsPopupRatePressed();
    if (starsSelected > 3 && rateUs) rateUs();
    Close();
    ButtonSound();
    // This is set for low scores too, but not by the close button.
    if (House* house = GetHouse(); house && house->services.screens) house->services.screens->SetAskedForReview(true);
}

}  // namespace game
