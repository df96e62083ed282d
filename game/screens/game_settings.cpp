/*
 * Keeps the player's switches as integers in the stored settings and turns the music and sounds
 * switches into volumes of 0 or 1. Start and ToggleProperty both go through EnableProperty, so
 * storing and applying stay together.
 */
#include "game/screens/game_settings.h"

#include "core/log.h"
#include "game/screens/sound_manager.h"
#include "game/screens/vibration.h"

namespace game {

GameSettings::GameSettings(platform::IStoredSettings& settings, SoundManager* sounds, Vibration* vibration)
    : _settings(settings), _sounds(sounds), _vibration(vibration) {}

void GameSettings::Start() {
    if (_vibration) _vibration->Init();
    for (const char* key : {MUSIC, SOUNDS, VIBRATION}) EnableProperty(key, PropertyEnabled(key));
}

bool GameSettings::PropertyEnabled(const std::string& property) const { return _settings.GetInt(property, 1) == 1; }

void GameSettings::EnableProperty(const std::string& property, bool propertyEnabled) {
    const std::int32_t value = propertyEnabled ? 1 : 0;
    // An unchanged switch is not written or flushed again at each start. An absent one is stored
    // as 1, and a stored 7, which reads as off, becomes 0.
    if (!_settings.HasKey(property) || _settings.GetInt(property, 1) != value) {
        _settings.SetInt(property, value);
        if (auto flushed = _settings.Flush(); !flushed)
            core::Log::Error("Cannot store the setting " + property + ": " + flushed.error().Text());
    }
    const float v = propertyEnabled ? 1.0f : 0.0f;
    if (!_sounds) return;
    // The vibration switch matches neither key, so here it is only stored.
    if (property == MUSIC) _sounds->SetMusicVolume(v);
    if (property == SOUNDS) _sounds->SetMasterVolume(v);
}

bool GameSettings::ToggleProperty(const std::string& property) {
    const bool enabled = !PropertyEnabled(property);
    EnableProperty(property, enabled);
    return enabled;
}

void GameSettings::RestoreMasterVolume() {
    if (_sounds) _sounds->SetMasterVolume(MasterVolume());
}

}  // namespace game
