/*
 * Runs the audio output against a live device thread and checks what the calling thread can
 * observe. The fixture selects the dummy driver and opens the output; the tests then create
 * voices, change them and poll until the mixer has caught up. Because mixing goes on in another
 * thread, waits have a time limit instead of a fixed length.
 */
#include "backends/sdl/sdl_audio_output.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

namespace sdl {
namespace {

using Clock = std::chrono::steady_clock;

// SDL's dummy audio driver: a real device thread calling the mixer, and nothing to hear.
class DummyAudio : public testing::Test {
protected:
    void SetUp() override {
        // Must come before Open, since SDL reads the variable when audio starts. It applies to the
        // whole process, so TearDown removes it again.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        auto opened = SdlAudioOutput::Open();
        ASSERT_TRUE(opened) << opened.error();
        output = std::move(*opened);
    }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    // Polls `done` for at most a second.
    template <class Done>
    bool Within(Done done) {
        const auto until = Clock::now() + std::chrono::seconds(1);
        while (Clock::now() < until) {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // One last look after the deadline, in case the thread slept past it while the condition
        // became true.
        return done();
    }

    std::unique_ptr<SdlAudioOutput> output;
};

TEST_F(DummyAudio, TheDeviceMixesVoicesAndAOneShotEnds) {
    // A twentieth of a second of samples, filled with a square wave that repeats every 100
    // samples.
    auto tone = std::make_shared<std::vector<float>>(platform::IAudioOutput::kSampleRate / 20);
    for (std::size_t i = 0; i < tone->size(); ++i) (*tone)[i] = (i % 100 < 50) ? 0.3f : -0.3f;
    const platform::VoiceId shortVoice = output->CreateVoice(output->PrepareClip(tone), platform::AudioBus::Main);
    const platform::VoiceId loop = output->CreateVoice(output->PrepareClip(tone), platform::AudioBus::House);
    output->SetLoop(loop, true);
    output->Play(loop);
    output->Play(shortVoice);
    // The loop is silenced by its bus and still has to count as playing below.
    output->SetBusDecibels(platform::AudioBus::House, platform::kSilentDecibels);
    EXPECT_TRUE(output->IsPlaying(shortVoice));
    EXPECT_TRUE(Within([&] { return !output->IsPlaying(shortVoice); })) << "a 50 ms clip ends within a second";
    EXPECT_TRUE(output->IsPlaying(loop));
    EXPECT_GT(output->MixedFrames(), 0);
    // The loop has been through its clip at least once by now or is close to it, yet the time
    // stays below the clip's 0.05 seconds because it is a position within the clip.
    const double t = output->PlaybackTime(loop);
    EXPECT_GE(t, 0.0);
    EXPECT_LT(t, 0.05);
    output->Stop(loop);
    EXPECT_FALSE(output->IsPlaying(loop));
}

TEST_F(DummyAudio, ManyChangesFromTheMainThreadWhileTheDeviceMixesStayInOrder) {
    auto clip = std::make_shared<std::vector<float>>(4410, 0.1f);
    const platform::ClipId id = output->PrepareClip(clip);
    std::vector<platform::VoiceId> voices;
    for (int i = 0; i < 32; ++i) voices.push_back(output->CreateVoice(id, platform::AudioBus::Main));
    // 200 rounds over 32 voices, with starts offset by 0, 1 or 2 ms and a stop in every seventh
    // round. The last round, 199, does not stop anything, so the voices have been started again
    // when the final stops arrive.
    for (int round = 0; round < 200; ++round)
        for (platform::VoiceId v : voices) {
            output->SetVolume(v, static_cast<float>(round % 10) / 10.0f);
            output->Play(v, 0.001 * (round % 3));
            if (round % 7 == 0) output->Stop(v);
        }
    for (platform::VoiceId v : voices) output->Stop(v);
    // Read after the final stops, so the further 2048 frames were counted later. If an earlier
    // Play were applied after its Stop, a voice would still be playing in the check that follows.
    const std::int64_t before = output->MixedFrames();
    EXPECT_TRUE(Within([&] { return output->MixedFrames() > before + 2048; }));
    for (platform::VoiceId v : voices) EXPECT_FALSE(output->IsPlaying(v));
}

}  // namespace
}  // namespace sdl
