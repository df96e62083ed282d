#pragma once
#include "game/screens/maker_links.h"

namespace platform {
class IUrlOpener;
}

namespace game {

class GameSettings;
class ISoundPlayer;
class IHouseScreens;

// The settings screen without its view: what each switch shows, what a press does, where the
// links go. The view calls these and draws what they return.
class PanelSettingsLogic {
public:
    enum class Switch { Music, Sounds, Vibration };

    // How a switch looks. The vibration switch shows its on or off sprites; the music and sounds
    // switches tint every image in the button white with this alpha.
    struct SwitchLook {
        bool on = true;
        float imageAlpha = 1;
    };
    static constexpr float kOffAlpha = 150.0f / 255.0f;

    // Every pointer may be nullptr; each outlives this.
    PanelSettingsLogic(GameSettings& settings, ISoundPlayer* sounds, platform::IUrlOpener* urls, IHouseScreens* screens,
                       MakerLinks links = {});

    bool IsShown() const { return _shown; }
    // The settings buttons: shown ↔ hidden, with the button sound.
    void ToggleShown();
    // Each time the screen shows: the food panel closes and the pop sound plays.
    void Show();
    // The close button.
    void Close();

    SwitchLook Look(Switch which) const;
    // Flips the switch's setting, plays the button sound; how it looks now.
    SwitchLook Press(Switch which);
    void PressContactUs();
    void PressPrivacyPolicy();

private:
    void Open(const std::string& url);
    void ButtonSound();

    GameSettings& _settings;
    ISoundPlayer* _sounds;
    platform::IUrlOpener* _urls;
    IHouseScreens* _screens;
    MakerLinks _links;
    bool _shown = false;
};

}  // namespace game
