/*
 * Checks an audio output that makes no sound but keeps time as if it did. The fixture prepares a
 * one-second clip and a voice for it; tests start the voice, move the clock by hand and ask
 * whether it still plays and where it is. Playback follows the game clock alone, so results don't
 * depend on real time. Volume, pan, mute, master and bus settings are stored within their ranges
 * and written to a list of calls.
 */
#include "platform/audio/null_audio_output.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/clock.h"

namespace platform {
namespace {

using testing::ElementsAre;

constexpr int kRate = IAudioOutput::kSampleRate;

AudioSamples Ones(double seconds) {
    return std::make_shared<const std::vector<float>>(static_cast<std::size_t>(seconds * kRate), 1.0f);
}

// A second of sound in an output driven by a hand-moved clock.
class NullOutput : public testing::Test {
protected:
    void Advance(double seconds) { clock.BeginFrame(seconds, 0); }

    // The initializers run in this order: the output needs the clock, and the voice needs the
    // output and a prepared clip.
    core::Clock clock;
    NullAudioOutput output{clock};
    VoiceId voice = output.CreateVoice(output.PrepareClip(Ones(1.0)), AudioBus::Main);
};

TEST_F(NullOutput, AOneShotPlaysOutItsClipInGameTimeAndThenStops) {
    output.Play(voice);
    Advance(0.25);
    EXPECT_TRUE(output.IsPlaying(voice));
    EXPECT_DOUBLE_EQ(output.PlaybackTime(voice), 0.25);
    // The clock now stands at 0.95 s, just inside the clip; the next step takes it to 1.05 s and
    // past the end.
    Advance(0.7);
    EXPECT_TRUE(output.IsPlaying(voice));
    Advance(0.1);
    EXPECT_FALSE(output.IsPlaying(voice));
    EXPECT_EQ(output.PlaybackTime(voice), 0);
}

TEST_F(NullOutput, ADelayedStartIsPlayingWhileItWaitsAndEndsLaterByTheDelay) {
    output.Play(voice, 0.5);
    EXPECT_TRUE(output.IsPlaying(voice));
    // The start is due at 0.5 s and the end at 1.5 s. At 0.4 s the voice still waits at position
    // 0, at 1.45 s it is 0.95 s into the clip, and at 1.55 s it is over.
    Advance(0.4);
    EXPECT_EQ(output.PlaybackTime(voice), 0);
    Advance(1.05);
    EXPECT_TRUE(output.IsPlaying(voice));
    EXPECT_NEAR(output.PlaybackTime(voice), 0.95, 1e-4);
    Advance(0.1);
    EXPECT_FALSE(output.IsPlaying(voice));
}

TEST_F(NullOutput, ALoopWrapsForeverAndStartsWhereItIsTold) {
    output.SetLoop(voice, true);
    output.Play(voice, 0, 2.25);  // wrapped into the clip
    EXPECT_DOUBLE_EQ(output.PlaybackTime(voice), 0.25);
    // From 0.25 s, 3600.5 s more make 3600.75 s, which wraps to 0.75 s in a one-second clip.
    Advance(3600.5);
    EXPECT_TRUE(output.IsPlaying(voice));
    EXPECT_NEAR(output.PlaybackTime(voice), 0.75, 1e-4);
    output.Stop(voice);
    EXPECT_FALSE(output.IsPlaying(voice));
}

TEST_F(NullOutput, APausedVoiceHoldsItsPlaceAndGoesOnWhenResumed) {
    output.Play(voice);
    Advance(0.3);
    output.Pause(voice);
    EXPECT_FALSE(output.IsPlaying(voice));
    // Time that passes during the pause must not count: the voice resumes at 0.3 s and reaches 0.5
    // s after 0.2 s more.
    Advance(5);
    EXPECT_NEAR(output.PlaybackTime(voice), 0.3, 1e-4);
    output.Resume(voice);
    Advance(0.2);
    EXPECT_TRUE(output.IsPlaying(voice));
    EXPECT_NEAR(output.PlaybackTime(voice), 0.5, 1e-4);
}

TEST_F(NullOutput, APlayAgainStartsOverAndAnEndedStartDoesNotEndTheNextOne) {
    output.Play(voice);
    Advance(2);
    EXPECT_FALSE(output.IsPlaying(voice));
    output.Play(voice);
    EXPECT_TRUE(output.IsPlaying(voice));
    Advance(0.5);
    // This Play comes while the voice is halfway through, so it has to rewind to 0 rather than be
    // ignored.
    output.Play(voice);
    EXPECT_EQ(output.PlaybackTime(voice), 0);
    EXPECT_TRUE(output.IsPlaying(voice));
}

TEST_F(NullOutput, ADestroyedVoiceIsGoneAndItsIdNeverNamesTheVoiceMadeInItsPlace) {
    output.DestroyVoice(voice);
    EXPECT_FALSE(output.VoiceExists(voice));
    const VoiceId next = output.CreateVoice(output.PrepareClip(Ones(0.5)), AudioBus::Main);
    EXPECT_NE(next, voice);
    // The old id stays dead, so playing it must not start the voice created after it.
    output.Play(voice);
    EXPECT_FALSE(output.IsPlaying(next));
    EXPECT_EQ(output.CreateVoice(kNoClip, AudioBus::Main), kNoVoice);
    EXPECT_EQ(output.CreateVoice(99, AudioBus::Main), kNoVoice);
}

TEST_F(NullOutput, SilenceKeepsTimeLikeAClipOfItsLength) {
    // The length is given in frames: kRate / 2 of them last 0.5 s, so the voice plays at 0.49 s
    // and has ended at 0.51 s.
    const VoiceId silent = output.CreateVoice(output.PrepareSilence(kRate / 2), AudioBus::House);
    output.Play(silent);
    Advance(0.49);
    EXPECT_TRUE(output.IsPlaying(silent));
    Advance(0.02);
    EXPECT_FALSE(output.IsPlaying(silent));
}

TEST_F(NullOutput, SettingsAreKeptAsGivenWithinTheirRangesAndEveryChangeIsRecorded) {
    // Clearing drops whatever the fixture's setup recorded, so the list holds this test's calls
    // alone. The record shows the values after clamping: volume 2 becomes 1, and -200 dB becomes
    // -80.
    output.calls.clear();
    output.SetVolume(voice, 2);
    output.SetPan(voice, -0.25f);
    output.SetMuted(voice, true);
    output.SetMasterVolume(0);
    output.SetBusDecibels(AudioBus::House, -200);
    output.Play(voice, 0.5, 0.25);
    EXPECT_EQ(output.Volume(voice), 1);
    EXPECT_EQ(output.Pan(voice), -0.25f);
    EXPECT_TRUE(output.IsMuted(voice));
    EXPECT_EQ(output.MasterVolume(), 0);
    EXPECT_EQ(output.BusDecibels(AudioBus::House), kSilentDecibels);
    EXPECT_THAT(output.calls, ElementsAre("volume 1 1", "pan 1 -0.25", "mute 1 1", "master 0", "bus house -80",
                                          "play 1 after 0.5 from 0.25"));
}

TEST(Decibels, MinusEightyIsSilenceAndZeroIsFullVolume) {
    // The plain formula would give 10^(-80/20) = 0.0001 here; the floor has to be exactly 0.
    EXPECT_EQ(DecibelsToGain(kSilentDecibels), 0);
    EXPECT_EQ(DecibelsToGain(-1000), 0);
    EXPECT_FLOAT_EQ(DecibelsToGain(0), 1);
    EXPECT_NEAR(DecibelsToGain(-6.0206f), 0.5f, 1e-4);
}

}  // namespace
}  // namespace platform
