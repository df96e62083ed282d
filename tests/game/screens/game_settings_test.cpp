/*
 * Follows the music, sounds and vibration switches from stored integers to the sound output and
 * the vibrator. GameSettings reads a switch from the store, Start writes the defaults and applies
 * them, and ToggleProperty stores the flipped value and returns it. The first tests use a database
 * in a temporary folder, so closing and reopening it stands for a relaunch. The later ones use a
 * store in memory and recording fakes, which let them compare the exact calls a device, a sound
 * player or a link opener receives.
 */
#include "game/screens/game_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/clock.h"
#include "game/screens/panel_settings_logic.h"
#include "game/screens/sound_manager.h"
#include "game/screens/vibration.h"
#include "game/services/house_screens.h"
#include "platform/android/recording_vibrator.h"
#include "platform/audio/null_audio_output.h"
#include "platform/memory_stored_settings.h"
#include "platform/sqlite_stored_settings.h"
#include "platform/system/recording_url_opener.h"
#include "tests/platform/temp_folder.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A bank with one looping music track and one short effect, enough to tell a volume set on music
// from the master volume.
constexpr const char* kSounds = R"({"sounds": {
    "HouseGameplayMusicLoop": {"music": true, "loop": true, "duration": 2, "layers": [{"freq": 220}]},
    "GenericMenuButton1": {"duration": 0.1, "layers": [{"freq": 900}]}
}})";

// The switches over real stored settings in a fresh folder, applied to a sound manager.
class Switches : public testing::Test {
protected:
    // Records the error and returns null on failure, so a test that goes on to use the store
    // should assert on it first. Calling it again opens the same file in the same folder.
    std::unique_ptr<platform::SqliteStoredSettings> Open() {
        auto store = platform::SqliteStoredSettings::Open(folder / platform::SqliteStoredSettings::kFileName);
        EXPECT_TRUE(store) << store.error();
        return store ? std::move(*store) : nullptr;
    }

    platform::testing::TempFolder folder;
    // The order of these members matters: the output takes the clock, and the sound manager takes
    // the output, bank and random source, so they must be constructed before it.
    core::Clock clock;
    platform::NullAudioOutput output{clock};
    engine::audio::SoundBank bank = *engine::audio::SoundBank::Parse(kSounds);
    core::Random random{1};
    SoundManager sounds{output, bank, random};
    platform::android::RecordingVibrator vibrator;
    Vibration vibration{&vibrator};
};

TEST_F(Switches, AFreshInstallHasAllThreeOnAndStoresThemAtStart) {
    auto store = Open();
    ASSERT_TRUE(store);
    GameSettings settings(*store, &sounds, &vibration);
    // Read before Start has written anything, so these values come from the defaults for absent
    // keys.
    for (const char* key : {GameSettings::MUSIC, GameSettings::SOUNDS, GameSettings::VIBRATION})
        EXPECT_TRUE(settings.PropertyEnabled(key)) << key;
    settings.Start();
    EXPECT_EQ(vibrator.acquireCount, 1);
    EXPECT_EQ(output.MasterVolume(), 1);
    // Closes the database before it is opened again, so the values below come from the file and
    // not from the first store's memory.
    store.reset();
    store = Open();
    // The fallback of -1 separates a stored 1 from a key that is absent, which PropertyEnabled
    // would also report as on.
    for (const char* key : {"MusicEnabled", "SoundsEnabled", "VibrationEnabled"}) EXPECT_EQ(store->GetInt(key, -1), 1);
}

TEST_F(Switches, AFlippedSwitchIsKeptAcrossARelaunchAndAppliedAtTheNextStart) {
    {
        auto store = Open();
        GameSettings settings(*store, &sounds, &vibration);
        settings.Start();
        // ToggleProperty returns the new state, so false means the switch went from on to off.
        EXPECT_FALSE(settings.ToggleProperty(GameSettings::MUSIC));
        EXPECT_FALSE(settings.ToggleProperty(GameSettings::SOUNDS));
        EXPECT_EQ(output.MasterVolume(), 0) << "the sounds switch silences everything";
        EXPECT_EQ(settings.MasterVolume(), 0);
        EXPECT_EQ(store->PendingChangeCount(), 0u) << "a flipped switch is on disk at once";
    }
    auto store = Open();
    // A new output and manager share no volume with the first run, so the silence checked below
    // can come only from the stored switches.
    platform::NullAudioOutput fresh{clock};
    SoundManager relaunched{fresh, bank, random};
    GameSettings settings(*store, &relaunched, &vibration);
    EXPECT_FALSE(settings.PropertyEnabled(GameSettings::MUSIC));
    settings.Start();
    relaunched.PlaySound(SoundType::HouseGameplayMusicLoop, true);
    // The music switch acts on the track's own volume and the sounds switch on the master volume;
    // both are zero here. Turning sounds on brings the master back to 1 at once, without another
    // Start.
    EXPECT_EQ(fresh.Volume(*relaunched.GetActiveSound(SoundType::HouseGameplayMusicLoop)), 0);
    EXPECT_EQ(fresh.MasterVolume(), 0);
    EXPECT_TRUE(settings.ToggleProperty(GameSettings::SOUNDS));
    EXPECT_EQ(fresh.MasterVolume(), 1);
}

TEST(GameSettingsValues, OnlyOneCountsAsOnAndTheAdPolicyGetsTheSoundsSwitchBack) {
    platform::MemoryStoredSettings store;
    core::Clock clock;
    platform::NullAudioOutput output{clock};
    engine::audio::SoundBank bank;
    core::Random random{1};
    SoundManager sounds{output, bank, random};
    // The vibration object may be null; the settings still read and store the switches.
    GameSettings settings(store, &sounds, nullptr);
    // The value must equal 1, so 2 and -1 count as off even though they are not zero.
    for (int value : {0, 2, -1}) {
        store.SetInt(GameSettings::VIBRATION, value);
        EXPECT_FALSE(settings.PropertyEnabled(GameSettings::VIBRATION)) << value;
    }
    // The key holds text where a number is expected, so it reads as absent and the default, on,
    // applies.
    store.SetString(GameSettings::MUSIC, "1");
    EXPECT_TRUE(settings.PropertyEnabled(GameSettings::MUSIC)) << "a key of another type reads as absent";
    settings.Start();
    sounds.SetMasterVolume(0);  // a full-screen ad plays
    // Sets the master volume again from the stored sounds switch, which is on here, so 0 goes back
    // to 1.
    settings.RestoreMasterVolume();
    EXPECT_EQ(output.MasterVolume(), 1);
}

TEST(VibrationOnDevices, OneShotsFromLevelTwentySixPlainBuzzesBelowAndNothingWithoutAVibrator) {
    struct Case {
        int apiLevel;
        bool hasVibrator;
        std::vector<std::string> calls;
    };
    // Levels 26 and 25 are the two sides of the change from one-shot effects to plain durations. A
    // pop lasts 50, a peek 100, and the third call passes its own 7.
    const Case cases[] = {{26, true, {"one-shot 50 -1", "one-shot 100 -1", "one-shot 7 -1"}},
                          {33, true, {"one-shot 50 -1", "one-shot 100 -1", "one-shot 7 -1"}},
                          {25, true, {"vibrate 50", "vibrate 100", "vibrate 7"}},
                          {30, false, {}}};
    for (const Case& c : cases) {
        platform::android::RecordingVibrator device;
        device.apiLevel = c.apiLevel;
        device.hasVibrator = c.hasVibrator;
        Vibration vibration(&device);
        vibration.Init();
        // The second Init must not fetch the handles again, and the count stays at one even for
        // the device without a vibrator.
        vibration.Init();
        vibration.VibratePop();
        vibration.VibratePeek();
        vibration.Vibrate(7);
        // Zero and negative durations are dropped before they reach the device, which is why the
        // expected lists end at 7.
        vibration.Vibrate(0);
        vibration.Vibrate(-5);
        EXPECT_EQ(device.calls, c.calls) << c.apiLevel;
        EXPECT_EQ(device.acquireCount, 1) << "the handles are fetched once";
    }
    Vibration desktop(nullptr);
    // With no device the pop does nothing, and the object stays uninitialized.
    desktop.VibratePop();
    EXPECT_FALSE(desktop.initialized());
}

// The settings screen's logic with recording sounds, addresses and screens.
class SettingsScreen : public testing::Test {
protected:
    platform::MemoryStoredSettings store;
    RecordingSoundPlayer sounds;
    GameSettings settings{store, nullptr, nullptr};
    platform::RecordingUrlOpener urls;
    SimpleHouseScreens screens;
    // Declared last because it is built from the settings, sounds, opener and screens above it.
    PanelSettingsLogic panel{settings, &sounds, &urls, &screens, MakerLinks{"https://maker.example/"}};
};

TEST_F(SettingsScreen, ASwitchPressedFlipsItsSettingShowsItAndClicks) {
    using Switch = PanelSettingsLogic::Switch;
    // Look reports a switch without changing it or making a sound; Press flips it and returns the
    // new look.
    EXPECT_EQ(panel.Look(Switch::Music).imageAlpha, 1);
    auto look = panel.Press(Switch::Music);
    EXPECT_FALSE(look.on);
    // A switch that is off is drawn at 150 of 255, about 0.59 opacity, against 1 when on.
    EXPECT_FLOAT_EQ(look.imageAlpha, 150.0f / 255.0f);
    EXPECT_EQ(store.GetInt("MusicEnabled", -1), 0);
    EXPECT_TRUE(panel.Look(Switch::Sounds).on);
    EXPECT_FALSE(panel.Press(Switch::Vibration).on);
    EXPECT_TRUE(panel.Press(Switch::Vibration).on);
    // Three presses give three clicks, whether they turn a switch on or off.
    EXPECT_THAT(sounds.calls,
                ElementsAre("play GenericMenuButton1", "play GenericMenuButton1", "play GenericMenuButton1"));
}

TEST_F(SettingsScreen, TheLinksOpenTheMakersPagesAndShowingClosesTheFoodPanelWithThePopSound) {
    panel.PressContactUs();
    panel.PressPrivacyPolicy();
    // The page paths are appended to the base address, which already ends in a slash.
    EXPECT_THAT(urls.opened, ElementsAre("https://maker.example/contact/", "https://maker.example/privacy-policy/"));

    // Empties the record so that the list below holds just the sounds of opening and closing the
    // panel.
    sounds.calls.clear();
    screens.OpenFoodPanel();
    panel.ToggleShown();
    EXPECT_TRUE(panel.IsShown());
    EXPECT_FALSE(screens.IsFoodPanelOpen());
    panel.Close();
    EXPECT_FALSE(panel.IsShown());
    EXPECT_THAT(sounds.calls,
                ElementsAre("play WindowPopsInOut", "play GenericMenuButton1", "play GenericMenuButton1"));
}

}  // namespace
}  // namespace game
