#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "ads/views/simulated_ad_module.h"
#include "core/log.h"
#include "core/random.h"
#include "engine/audio/sound_bank.h"
#include "engine/loop/engine.h"
#include "game/ads_policy/game_ad_policy.h"
#include "game/ads_policy/master_volume.h"
#include "game/screens/game_screens.h"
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
    // The simulated ad networks.
    platform::ads::FillMode adsFill = platform::ads::FillMode::Always;
    platform::ads::RewardTiming adsReward = platform::ads::RewardTiming::OnClose;
    double adsRewardDelaySeconds = 0;
    // No main menu: every launch starts in the house, as scripts written before it expect.
    bool startInHouse = false;
    // Every rewarded video goes to a recording policy that tests complete or skip by hand, instead of
    // the simulated networks' prompt.
    bool recordedAds = false;
    // The screen's size and safe area; nothing: the engine's default.
    std::optional<engine::Screen> screen;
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
    // The rewarded videos offered, when the session was made with recordedAds: watched or skipped
    // when a test says so.
    game::RecordingAdPolicy& RecordedAds() { return _recordedAds; }
    game::SoundManager& Sounds() { return *_sounds; }
    game::GameSettings& Settings() { return *_gameSettings; }
    // The settings screen's logic, for its view.
    game::PanelSettingsLogic& SettingsPanel() { return *_settingsPanel; }

    // The ad module (made with the game, and again at each relaunch) and its simulated networks.
    ads::SimulatedAdModule& Ads() { return *_adModule; }
    ads::GameAdPolicy& AdPolicy() { return _adPolicy; }
    void SetAdsFill(platform::ads::FillMode fill);
    void SetAdsReward(platform::ads::RewardTiming reward, double delaySeconds);
    // The player presses the close button of the full-screen ad; false when there is none or its
    // button is not shown yet.
    bool CloseAd();
    const ads::RecordingMasterVolume& MasterVolume() const { return _volume; }
    // The ad module's demonstration screen, opened or closed (a developer's key on the desktop).
    void ToggleAdsUseExamples();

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
    void MakeAdModule();
    nlohmann::ordered_json AdsDump();

    platform::json::Json _adAssets, _adViews;
    std::uint64_t _seed = 1;
    platform::ads::FillMode _adsFill;
    platform::ads::RewardTiming _adsReward;
    double _adsRewardDelaySeconds;
    std::unique_ptr<ads::SimulatedAdModule> _adModule;
    ads::GameAdPolicy _adPolicy;
    // What the ad policy sets reaches the audio output too: an ad mutes the game, and its end gives
    // the sounds switch's volume back.
    struct AudibleMasterVolume final : ads::RecordingMasterVolume {
        platform::IAudioOutput* output = nullptr;
        void SetMasterVolume(float v) override {
            RecordingMasterVolume::SetMasterVolume(v);
            if (output) output->SetMasterVolume(v);
        }
    };
    AudibleMasterVolume _volume;
    game::RecordingAdPolicy _recordedAds;
    engine::ObjectRef _adsUseExamples;
    game::GameScreens _screens;
    // From the content's settings, for every launch of the screens.
    game::StorePages _storePages;
    std::unique_ptr<game::ISaveStore> _saveStore;
    bool _startInHouse = false;
    bool _useRecordedAds = false;
    core::CapturingLogSink _log;
};

}  // namespace app
