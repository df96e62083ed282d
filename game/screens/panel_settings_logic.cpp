/*
 * Holds the behaviour of the settings window apart from its view. Switch states live in
 * GameSettings and are read afresh on each Look; the only state of its own is the shown flag.
 * Sounds, links and house screens are optional, and each is checked before use.
 */
#include "game/screens/panel_settings_logic.h"

#include "core/log.h"
#include "game/screens/game_settings.h"
#include "game/services/house_screens.h"
#include "game/services/sound_player.h"
#include "platform/system/url_opener.h"

namespace game {
namespace {

// A value outside the enum falls through to the sounds key, so the result is never null.
const char* KeyOf(PanelSettingsLogic::Switch which) {
    switch (which) {
        case PanelSettingsLogic::Switch::Music:
            return GameSettings::MUSIC;
        case PanelSettingsLogic::Switch::Sounds:
            return GameSettings::SOUNDS;
        case PanelSettingsLogic::Switch::Vibration:
            return GameSettings::VIBRATION;
    }
    return GameSettings::SOUNDS;
}

}  // namespace

PanelSettingsLogic::PanelSettingsLogic(GameSettings& settings, ISoundPlayer* sounds, platform::IUrlOpener* urls,
                                       IHouseScreens* screens, MakerLinks links)
    : _settings(settings), _sounds(sounds), _urls(urls), _screens(screens), _links(std::move(links)) {}

void PanelSettingsLogic::ToggleShown() {
    // Hiding plays the button sound alone; showing plays the window sound from Show and then the
    // button sound.
    if (_shown) {
        _shown = false;
    } else {
        Show();
    }
    ButtonSound();
}

void PanelSettingsLogic::Show() {
    _shown = true;
    if (_screens && _screens->IsFoodPanelOpen()) _screens->CloseFoodPanel();
    if (_sounds) _sounds->PlaySound(SoundType::WindowPopsInOut);
}

void PanelSettingsLogic::Close() {
    _shown = false;
    ButtonSound();
}

PanelSettingsLogic::SwitchLook PanelSettingsLogic::Look(Switch which) const {
    const bool on = _settings.PropertyEnabled(KeyOf(which));
    // An enabled switch gets alpha 1, a disabled one 150/255, about 0.59.
    return {on, on ? 1.0f : kOffAlpha};
}

PanelSettingsLogic::SwitchLook PanelSettingsLogic::Press(Switch which) {
    // The setting flips before Look reads it, so the returned look is the new one.
    _settings.ToggleProperty(KeyOf(which));
    ButtonSound();
    return Look(which);
}

void PanelSettingsLogic::PressContactUs() {
    Open(_links.ContactUrl());
    ButtonSound();
}

void PanelSettingsLogic::PressPrivacyPolicy() {
    Open(_links.PrivacyPolicyUrl());
    ButtonSound();
}

// Without an opener nothing happens. A failed open is only logged, and the caller still plays its
// button sound.
void PanelSettingsLogic::Open(const std::string& url) {
    if (!_urls) return;
    if (auto opened = _urls->Open(url); !opened) core::Log::Warning(opened.error().Text());
}

void PanelSettingsLogic::ButtonSound() {
    if (_sounds) _sounds->PlaySound(SoundType::GenericMenuButton1);
}

}  // namespace game
