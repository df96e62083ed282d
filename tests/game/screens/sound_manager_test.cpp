/*
 * Checks how the sound manager turns requests for a sound type into voices on an audio output that
 * makes no noise but records state and calls. The fixture wires a clock, the output, a small sound
 * bank and a seeded random source into the manager; a test asks for sounds, moves the clock by
 * hand and reads the result from the manager or straight from the output. Time stands still unless
 * a test advances it, so playback positions can be worked out exactly from the durations in the
 * bank. The last test leaves audio aside and follows the vibration switch.
 */
#include "game/screens/sound_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "core/clock.h"
#include "core/log.h"
#include "game/screens/game_settings.h"
#include "game/screens/vibration.h"
#include "platform/android/recording_vibrator.h"
#include "platform/audio/null_audio_output.h"
#include "platform/memory_stored_settings.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Four sounds: a one-shot with three variants, a looping music, a positional house sound and a
// house loop, on an output that keeps time with a hand-driven clock.
constexpr const char* kSounds = R"({"sounds": {
    "TapOnEggCrackAndStars": {"duration": 0.4, "layers": [{"freq": 900}],
                              "variants": [{}, {"pitch": 1.1}, {"pitch": 0.9}]},
    "HouseGameplayMusicLoop": {"music": true, "loop": true, "duration": 2, "layers": [{"freq": 220}]},
    "CharacterEmojiAppear": {"house": true, "positional": true, "duration": 0.3, "layers": [{"freq": 500}]},
    "TvShowLoop": {"house": true, "loop": true, "duration": 1, "layers": [{"freq": 300}]}
}})";

// Members are built in the order declared: the output refers to the clock, and the manager refers
// to the output, bank and random source, so it comes last. The fixed seed makes the variant draws
// the same on every run.
class Sounds : public testing::Test {
protected:
    void Advance(double seconds) { clock.BeginFrame(seconds, 0); }
    // Gives kNoVoice for a type that has not played yet or whose last voice was cleared by
    // StopAll.
    platform::VoiceId Last(SoundType t) const { return manager.Data(t).LastPlayed.value_or(platform::kNoVoice); }

    core::Clock clock;
    platform::NullAudioOutput output{clock};
    engine::audio::SoundBank bank = *engine::audio::SoundBank::Parse(kSounds);
    core::Random random{7};
    SoundManager manager{output, bank, random};
};

TEST_F(Sounds, AOneShotPlayedAgainCutsThePreviousAndStartsOverWithAVariantDrawnAtRandom) {
    std::set<platform::VoiceId> used;
    // Plays come 0.1 seconds apart while the sound lasts about 0.4, so the previous one is still
    // sounding when the next begins; that is what makes the cut visible.
    for (int i = 0; i < 12; ++i) {
        const platform::VoiceId before = Last(SoundType::TapOnEggCrackAndStars);
        manager.PlaySound(SoundType::TapOnEggCrackAndStars);
        const platform::VoiceId now = Last(SoundType::TapOnEggCrackAndStars);
        used.insert(now);
        // The same variant can be drawn twice running. Then the voice is the same one and must be
        // playing, so only its return to time 0 can be checked.
        if (before != platform::kNoVoice && before != now) {
            EXPECT_FALSE(output.IsPlaying(before));
        }
        EXPECT_EQ(output.PlaybackTime(now), 0);
        int playing = 0;
        for (platform::VoiceId v : manager.Data(SoundType::TapOnEggCrackAndStars).audioSources)
            playing += output.IsPlaying(v);
        EXPECT_EQ(playing, 1) << "one source of a type at a time";
        Advance(0.1);
    }
    EXPECT_EQ(used.size(), 3u) << "every variant comes up";
    // Together with the last 0.1 from the loop, 0.6 seconds have passed since the final play,
    // longer than the slowest variant runs.
    Advance(0.5);
    EXPECT_FALSE(manager.GetActiveSound(SoundType::TapOnEggCrackAndStars));
    EXPECT_FALSE(manager.PlaybackTime(SoundType::TapOnEggCrackAndStars));
}

TEST_F(Sounds, ALoopAskedForAgainWhilePlayingRunsOnButOneThatStoppedOrPausedStartsAgain) {
    manager.PlaySound(SoundType::HouseGameplayMusicLoop, true);
    Advance(1.5);
    manager.PlaySound(SoundType::HouseGameplayMusicLoop, true);
    Advance(1.0);
    // 1.5 + 1.0 = 2.5 seconds in a 2 second loop is position 0.5; a restart at the second request
    // would read 1.0.
    EXPECT_NEAR(*manager.PlaybackTime(SoundType::HouseGameplayMusicLoop), 0.5, 1e-3) << "not restarted";

    manager.PauseSound(SoundType::HouseGameplayMusicLoop);
    EXPECT_FALSE(manager.GetActiveSound(SoundType::HouseGameplayMusicLoop));
    manager.ResumeSound(SoundType::HouseGameplayMusicLoop);
    EXPECT_TRUE(manager.GetActiveSound(SoundType::HouseGameplayMusicLoop));

    manager.StopSound(SoundType::HouseGameplayMusicLoop);
    EXPECT_FALSE(manager.GetActiveSound(SoundType::HouseGameplayMusicLoop));
    manager.PlaySound(SoundType::HouseGameplayMusicLoop, true);
    EXPECT_EQ(*manager.PlaybackTime(SoundType::HouseGameplayMusicLoop), 0);

    // A one-shot play of a looping sound cuts the loop.
    manager.PlaySound(SoundType::HouseGameplayMusicLoop);
    // Past the 2 second length, a sound that still looped would be active here.
    Advance(2.5);
    EXPECT_FALSE(manager.GetActiveSound(SoundType::HouseGameplayMusicLoop));
}

TEST_F(Sounds, ALoopStartedFromAnotherOnesTimeKeepsInStepAndIsNotRestarted) {
    manager.PlaySoundFrom(SoundType::TvShowLoop, 0.25f);
    EXPECT_NEAR(*manager.PlaybackTime(SoundType::TvShowLoop), 0.25, 1e-4);
    Advance(0.5);
    // The loop is already running, so the start time of 0 is ignored and the position goes on from
    // 0.25 to 0.75.
    manager.PlaySoundFrom(SoundType::TvShowLoop, 0);
    EXPECT_NEAR(*manager.PlaybackTime(SoundType::TvShowLoop), 0.75, 1e-4);
}

TEST_F(Sounds, ADelayedSoundIsPlayingFromTheStartAndEndsLaterByTheDelay) {
    manager.PlaySound(SoundType::CharacterEmojiAppear, false, 0.5f);
    // At 0.7 seconds the 0.5 delay is over and the sound is 0.2 in. It lasts 0.3, so it ends at
    // 0.8, before the next check at 0.9.
    Advance(0.7);
    EXPECT_TRUE(manager.GetActiveSound(SoundType::CharacterEmojiAppear));
    EXPECT_NEAR(*manager.PlaybackTime(SoundType::CharacterEmojiAppear), 0.2, 1e-3);
    Advance(0.2);
    EXPECT_FALSE(manager.GetActiveSound(SoundType::CharacterEmojiAppear));
}

TEST_F(Sounds, AStopBeforeADelayedStartCancelsIt) {
    manager.PlaySound(SoundType::HouseGameplayMusicLoop, true, 4.5f);
    EXPECT_TRUE(manager.GetActiveSound(SoundType::HouseGameplayMusicLoop)) << "waiting counts as playing";
    Advance(1);
    manager.StopSound(SoundType::HouseGameplayMusicLoop);
    // Brings the clock to 6 seconds, past the planned start at 4.5. Being a loop, the music would
    // still be playing if the stop had not cancelled it.
    Advance(5);
    EXPECT_FALSE(manager.GetActiveSound(SoundType::HouseGameplayMusicLoop));
}

TEST_F(Sounds, OnlyAPositionalSoundGivenAPositionIsPannedByItsDistanceBesideTheListener) {
    manager.SetListenerX(24);
    manager.PlaySound(SoundType::CharacterEmojiAppear, false, 0, {30, 5, 1});
    const platform::VoiceId emoji = Last(SoundType::CharacterEmojiAppear);
    // The source is at x 30 and the listener at 24, so the offset is 6; y and z play no part in
    // the pan.
    EXPECT_FLOAT_EQ(output.Pan(emoji), 6.0f / SoundManager::kPanDistance * SoundManager::kMaxPan);
    // An offset of -124 is held at the full left pan rather than growing with distance.
    manager.PlaySound(SoundType::CharacterEmojiAppear, false, 0, {-100, 0, 0});
    EXPECT_FLOAT_EQ(output.Pan(emoji), -SoundManager::kMaxPan);
    manager.PlaySound(SoundType::CharacterEmojiAppear);
    EXPECT_FLOAT_EQ(output.Pan(emoji), -SoundManager::kMaxPan) << "no position leaves the source where it was";

    // This sound is not marked positional in the bank, so the position it is given has no effect.
    manager.PlaySound(SoundType::TapOnEggCrackAndStars, false, 0, {30, 0, 0});
    EXPECT_EQ(output.Pan(Last(SoundType::TapOnEggCrackAndStars)), 0);
}

TEST_F(Sounds, TheMusicSwitchTurnsDownTheMusicOnlyAndTheSoundsSwitchEverything) {
    manager.PlaySound(SoundType::TapOnEggCrackAndStars);
    manager.SetMusicVolume(0);
    // A voice created while the music is off has to take the current music volume, not start at
    // full.
    manager.PlaySound(SoundType::HouseGameplayMusicLoop, true);  // made after the switch
    EXPECT_EQ(output.Volume(Last(SoundType::HouseGameplayMusicLoop)), 0);
    for (platform::VoiceId v : manager.Data(SoundType::TapOnEggCrackAndStars).audioSources)
        EXPECT_EQ(output.Volume(v), 1);
    EXPECT_EQ(output.MasterVolume(), 1);
    manager.SetMusicVolume(1);
    EXPECT_EQ(output.Volume(Last(SoundType::HouseGameplayMusicLoop)), 1);
    EXPECT_THAT(manager.gameplayMusic, ElementsAre(SoundType::HouseGameplayMusicLoop));

    manager.SetMasterVolume(0);
    EXPECT_EQ(output.MasterVolume(), 0);
}

TEST_F(Sounds, TheHouseSoundsMuteAsOneBusAtMinusEightyDecibels) {
    manager.PlaySound(SoundType::TvShowLoop, true);
    manager.MuteHouseSounds(true);
    // -80 dB is a gain of 0.0001. It is set on the bus, so the voices keep their own volumes and
    // the main bus stays at 0 dB.
    EXPECT_EQ(output.BusDecibels(platform::AudioBus::House), -80.0f);
    EXPECT_EQ(output.BusDecibels(platform::AudioBus::Main), 0.0f);
    EXPECT_THAT(output.calls, Contains("voice 1 house"));
    manager.MuteHouseSounds(false);
    EXPECT_EQ(output.BusDecibels(platform::AudioBus::House), 0.0f);
}

TEST_F(Sounds, ADestroyedSourceIsWarnedAboutAndNothingPlays) {
    core::CapturingLogSink log;
    manager.PlaySound(SoundType::HouseGameplayMusicLoop);
    // Lets the 2 second one-shot finish, so the voice is idle when it is destroyed.
    Advance(3);
    const platform::VoiceId music = Last(SoundType::HouseGameplayMusicLoop);
    output.DestroyVoice(music);
    manager.PlaySound(SoundType::HouseGameplayMusicLoop, true);
    EXPECT_EQ(log.Count(core::LogLevel::Warning, "AudioSource destroyed."), 1);
    // The manager keeps the dead voice's id and makes no replacement, which is why the loop
    // request stays silent.
    EXPECT_EQ(Last(SoundType::HouseGameplayMusicLoop), music);
    EXPECT_FALSE(manager.GetActiveSound(SoundType::HouseGameplayMusicLoop));
}

TEST_F(Sounds, MuteAndVolumeReachOnlyASoundThatPlaysAndStopAllEndsEverything) {
    manager.SetSoundMuted(SoundType::TvShowLoop, true);
    manager.SetSoundVolume(SoundType::TvShowLoop, 0.5f);
    EXPECT_THAT(output.calls, IsEmpty()) << "nothing made for a sound that is not playing";
    manager.PlaySound(SoundType::TvShowLoop, true);
    manager.SetSoundMuted(SoundType::TvShowLoop, true);
    manager.SetSoundVolume(SoundType::TvShowLoop, 0.5f);
    // Taken before StopAll, which clears LastPlayed; the voice is still needed to check that its
    // mute and volume were reset.
    const platform::VoiceId tv = Last(SoundType::TvShowLoop);
    EXPECT_TRUE(output.IsMuted(tv));
    EXPECT_EQ(output.Volume(tv), 0.5f);

    manager.MuteHouseSounds(true);
    manager.StopAll();
    EXPECT_FALSE(output.IsPlaying(tv));
    EXPECT_FALSE(output.IsMuted(tv));
    EXPECT_EQ(output.Volume(tv), 1);
    EXPECT_EQ(output.BusDecibels(platform::AudioBus::House), 0.0f);
    EXPECT_FALSE(manager.Data(SoundType::TvShowLoop).LastPlayed);
}

TEST_F(Sounds, ASoundWithoutContentDoesNothing) {
    // DjBoothLoop has no entry in the bank, so the request must not reach the output at all.
    manager.PlaySound(SoundType::DjBoothLoop, true);
    EXPECT_FALSE(manager.GetActiveSound(SoundType::DjBoothLoop));
    EXPECT_THAT(output.calls, IsEmpty());
}

TEST_F(Sounds, ThePopBuzzesOnlyWhileTheVibrationSwitchIsOn) {
    platform::MemoryStoredSettings stored;
    platform::android::RecordingVibrator vibrator;
    Vibration vibration(&vibrator);
    GameSettings settings(stored, &manager, &vibration);
    manager.VibratePop();
    EXPECT_THAT(vibrator.calls, IsEmpty()) << "no vibration connected yet";
    manager.UseVibration(&vibration, &settings);
    manager.VibratePop();
    settings.EnableProperty(GameSettings::VIBRATION, false);
    manager.VibratePop();
    // Of three pops, the first had no vibration connected and the third came after the switch went
    // off, so one call remains.
    EXPECT_THAT(vibrator.calls, ElementsAre("one-shot 50 -1"));
}

}  // namespace
}  // namespace game
