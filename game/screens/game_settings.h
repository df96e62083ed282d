#pragma once
#include <string>

#include "platform/stored_settings.h"

namespace game {

class SoundManager;
class Vibration;

// The player's three switches, kept in the stored settings (1 on, anything else off, absent on)
// and applied to the sound and the vibration.
class GameSettings {
public:
    static constexpr const char* MUSIC = "MusicEnabled";
    static constexpr const char* SOUNDS = "SoundsEnabled";
    static constexpr const char* VIBRATION = "VibrationEnabled";

    // Every reference outlives this; `sounds` and `vibration` may be nullptr.
    GameSettings(platform::IStoredSettings& settings, SoundManager* sounds, Vibration* vibration);

    // At each start: prepares the vibration and applies every switch as stored.
    void Start();

    bool PropertyEnabled(const std::string& property) const;
    // Stores the switch (at once: a switch flipped is kept even if the app is killed next) and
    // applies it.
    void EnableProperty(const std::string& property, bool propertyEnabled);
    // The switch the other way; its new state.
    bool ToggleProperty(const std::string& property);

    // What the sounds switch makes of the master volume: 1 on, 0 off. The ad policy puts this back
    // after every full-screen ad.
    float MasterVolume() const { return PropertyEnabled(SOUNDS) ? 1.0f : 0.0f; }
    void RestoreMasterVolume();

private:
    platform::IStoredSettings& _settings;
    SoundManager* _sounds;
    Vibration* _vibration;
};

}  // namespace game
