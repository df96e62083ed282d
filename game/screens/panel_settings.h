#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object_ref.h"
#include "game/screens/panel_settings_logic.h"

namespace engine {
class UIButton;
class UIImage;
}  // namespace engine

namespace game {

// The settings screen as the player sees it: the music, sounds and vibration switches, the
// contact and privacy buttons and the close button over a dimmed house. What each press does is
// PanelSettingsLogic's; this shows it and pops the panel in.
class PanelSettings : public engine::Behaviour {
public:
    engine::ObjectRef content;
    engine::Ref<engine::UIButton> Music, Sounds, Vibration;
    engine::Ref<engine::UIButton> ContactUsButton, PrivacyPolicyButton, CloseButton;
    engine::Ref<engine::UIImage> vibrationIcon;
    const char* vibrationOnSprite = "ui_switch_on";
    const char* vibrationOffSprite = "ui_switch_off";
    const char* vibrationOnIconSprite = "ui_vibration_on";
    const char* vibrationOffIconSprite = "ui_vibration_off";
    // The buttons that open and close the screen.
    std::vector<engine::Ref<engine::UIButton>> SettingsButtons;
    // The switches' own behaviour; the game session gives it.
    PanelSettingsLogic* logic = nullptr;

    void Awake() override;
    void OnDestroy() override;

    bool IsShown() const;
    void Toggle();
    void Show();
    void Hide();
    // What each switch shows now.
    void Refresh();

private:
    void Connect(engine::Ref<engine::UIButton>& button, std::function<void()> press);

    std::vector<std::pair<engine::Ref<engine::UIButton>, std::uint64_t>> _connections;
};

}  // namespace game
