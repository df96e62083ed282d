#pragma once
#include <memory>
#include <string>

#include "core/log.h"
#include "core/random.h"
#include "engine/audio/sound_bank.h"
#include "engine/loop/engine.h"
#include "game/screens/game_settings.h"
#include "game/screens/panel_settings_logic.h"
#include "game/screens/sound_manager.h"
#include "game/screens/vibration.h"
#include "game/services/ad_policy.h"
#include "game/services/house_screens.h"
#include "game/services/sound_player.h"
#include "game/world/game_content.h"
#include "game/world/save_store.h"
#include "platform/analytics/memory_analytics_service.h"
#include "platform/analytics/simulated_analytics_service.h"
#include "platform/android/null_vibrator.h"
#include "platform/audio/audio_output.h"
#include "platform/stored_settings.h"
#include "platform/system/url_opener.h"

namespace game {
class House;
class GrowingAnimal;
}  // namespace game

namespace app {

struct SessionOptions {
    std::uint64_t seed = 1;
    core::Ticks utcStart = 0;
    std::string dataDir;
    // The saved game as the file gamedata.json in dataDir; otherwise in the stored settings.
    bool saveFile = false;
    // Analytics events appended to analytics.jsonl in dataDir (the desktop game); otherwise kept in
    // memory, where the dump shows them.
    bool analyticsFile = false;
};

// One running game: the engine, the content, the services the game talks to and the game scene.
// The desktop game and the scenario runner both drive one of these.
class GameSession {
public:
    // Without `audio` nothing is heard: the sounds keep time with the game clock.
    GameSession(game::GameContent content, const SessionOptions& options,
                std::unique_ptr<platform::IStoredSettings> settings,
                std::unique_ptr<platform::IAudioOutput> audio = nullptr);
    ~GameSession();

    engine::Engine& Engine() { return *_engine; }
    const game::GameContent& Content() const { return _content; }
    game::House* House() const;

    // Builds the game scene and runs its start-up (a launch).
    void Start();
    // Destroys the scene and starts again on the same data, as a relaunch would.
    void Restart();

    // One frame of `seconds`, the wall clock at `utcNow`.
    void Frame(double seconds, core::Ticks utcNow);
    void SetFocus(bool hasFocus) { _engine->SetFocus(hasFocus); }

    // Adds an animal of a random unlocked formula, as a newly grown one (the desktop debug key).
    game::GrowingAnimal* SpawnRandomUnlocked();
    // Gives one food to the first animal that wants it: an opened egg, or an animal that is hungry
    // (the desktop debug key until the food panel exists). False when nobody ate.
    bool FeedOneAnimal();

    // The game's state as one JSON line; the log part holds the warnings and errors since the last
    // dump, the analytics part the events sent since then.
    std::string DumpJson();

    // The events sent so far; null when they go to the file.
    platform::MemoryAnalyticsService* Analytics() { return _memoryAnalytics; }
    game::SimpleHouseScreens& Screens() { return _screens; }
    // The rewarded videos offered, watched when a test says so.
    game::RecordingAdPolicy& Ads() { return _ads; }
    game::SoundManager& Sounds() { return *_sounds; }
    game::GameSettings& Settings() { return *_gameSettings; }
    // The settings screen's logic, for its view.
    game::PanelSettingsLogic& SettingsPanel() { return *_settingsPanel; }

private:
    game::GameContent _content;
    std::unique_ptr<platform::IStoredSettings> _settings;
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<platform::SimulatedAnalyticsService> _analytics;
    platform::MemoryAnalyticsService* _memoryAnalytics = nullptr;
    std::size_t _analyticsDumped = 0;
    std::unique_ptr<platform::IAudioOutput> _audio;
    engine::audio::SoundBank _soundBank;
    // The variants' own sequence from the game's seed: which variant of a sound plays must not
    // move where the animals walk.
    core::Random _soundRandom;
    std::unique_ptr<game::SoundManager> _sounds;
    platform::android::NullVibrator _vibrator;
    game::Vibration _vibration{&_vibrator};
    std::unique_ptr<game::GameSettings> _gameSettings;
    std::unique_ptr<platform::IUrlOpener> _urls;
    std::unique_ptr<game::PanelSettingsLogic> _settingsPanel;
    game::RecordingAdPolicy _ads;
    game::SimpleHouseScreens _screens;
    std::unique_ptr<game::ISaveStore> _saveStore;
    core::CapturingLogSink _log;
};

}  // namespace app
