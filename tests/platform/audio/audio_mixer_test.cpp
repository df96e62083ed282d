/*
 * Drives the mixer directly with commands and inspects the stereo samples it renders, with no
 * audio device involved. The fixture creates a voice, sends it settings and a Play, then renders;
 * Settled first throws away the frames in which the volume still glides, so that steady levels can
 * be compared. Tests about the glide itself render without it.
 */
#include "platform/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace platform {
namespace {

using Kind = MixerCommand::Kind;

// A mixer with one voice on `bus` playing a clip of constant value.
class Mixing : public testing::Test {
public:
    void SetUp() override { clip.assign(4096, 0.5f); }
    void Make(AudioBus bus = AudioBus::Main) {
        MixerCommand c;
        c.kind = Kind::Create;
        // The mixer gets a bare pointer to the samples, so clip must not be resized while a voice
        // uses it. It is declared before mixer and therefore outlives it.
        c.samples = clip.data();
        c.frames = static_cast<std::int64_t>(clip.size());
        c.bus = bus;
        mixer->Apply(c);
    }
    void Send(Kind kind, float value = 0, bool flag = false) {
        MixerCommand c;
        c.kind = kind;
        c.value = value;
        c.flag = flag;
        // Each command gets the next number, so right after a Play, serial names that start.
        // Position and EndedSerial are asked with it.
        c.serial = ++serial;
        mixer->Apply(c);
    }
    void SendBus(AudioBus bus, float decibels) {
        MixerCommand c;
        c.kind = Kind::Bus;
        c.bus = bus;
        c.value = decibels;
        mixer->Apply(c);
    }
    // Stereo frames rendered past the volume glide.
    std::vector<float> Settled(int frames = 64) {
        // The output is interleaved, left then right, so a buffer needs two floats for each frame.
        std::vector<float> skip(2 * AudioMixer::kRampFrames);
        mixer->Render(skip.data(), AudioMixer::kRampFrames);
        std::vector<float> out(2 * static_cast<std::size_t>(frames));
        mixer->Render(out.data(), frames);
        return out;
    }

    std::vector<float> clip;
    std::unique_ptr<AudioMixer> mixer = std::make_unique<AudioMixer>();
    std::uint32_t serial = 0;
};

TEST_F(Mixing, TheVoiceVolumeMasterAndBusMultiplyAndPanTakesFromTheOtherSide) {
    Make(AudioBus::House);
    Send(Kind::Volume, 0.5f);
    Send(Kind::Master, 0.5f);
    SendBus(AudioBus::House, -6.0206f);
    Send(Kind::Pan, 0.5f);
    Send(Kind::Play);
    const std::vector<float> out = Settled();
    // -6.0206 dB is a gain of 10^(-6.0206/20), about 0.5. Clip, voice, master and bus give 0.5^4 =
    // 0.0625 on the right, and the pan halves the left to 0.03125.
    EXPECT_NEAR(out[0], 0.5f * 0.5f * 0.5f * 0.5f * 0.5f, 1e-4);  // left, halved by the pan
    EXPECT_NEAR(out[1], 0.5f * 0.5f * 0.5f * 0.5f, 1e-4);         // right
}

TEST_F(Mixing, SilentWaysOutputNothing) {
    struct Case {
        const char* name;
        std::function<void(Mixing&)> silence;
    };
    const Case cases[] = {
        {"house bus at -80 dB", [](Mixing& m) { m.SendBus(AudioBus::House, kSilentDecibels); }},
        {"muted", [](Mixing& m) { m.Send(Kind::Mute, 0, true); }},
        {"master 0", [](Mixing& m) { m.Send(Kind::Master, 0); }},
        {"paused", [](Mixing& m) { m.Send(Kind::Pause); }},
        {"stopped", [](Mixing& m) { m.Send(Kind::Stop); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Settings stay in a mixer once sent, so a new one keeps a case from being silent because
        // of the case before.
        mixer = std::make_unique<AudioMixer>();
        Make(AudioBus::House);
        Send(Kind::Play);
        c.silence(*this);
        for (float s : Settled()) ASSERT_EQ(s, 0);
    }
}

TEST_F(Mixing, AStartGlidesInAndAStopFadesOutInsteadOfJumping) {
    Make();
    Send(Kind::Play);
    std::vector<float> out(2 * AudioMixer::kRampFrames);
    mixer->Render(out.data(), AudioMixer::kRampFrames);
    EXPECT_LT(out[0], 0.01f);
    // Stepping by two follows the left channel. A glide from 0 to 0.5 over kRampFrames may rise by
    // 0.5 / kRampFrames a frame, plus a little for rounding.
    for (std::size_t i = 2; i < out.size(); i += 2)
        ASSERT_LE(out[i] - out[i - 2], 0.5f / AudioMixer::kRampFrames + 1e-6f);
    Send(Kind::Stop);
    mixer->Render(out.data(), AudioMixer::kRampFrames);
    EXPECT_GT(out[0], 0.49f);
    EXPECT_LT(out[out.size() - 2], 0.01f);
}

TEST_F(Mixing, ALoopRunsOnAcrossItsEndAndAOneShotEndsWithItsSerialPublished) {
    Make();
    Send(Kind::Loop, 0, true);
    Send(Kind::Play);
    const std::uint32_t loopSerial = serial;
    std::vector<float> out(2 * 6000);
    mixer->Render(out.data(), 6000);
    EXPECT_GT(out[2 * 5000], 0.49f);
    std::int64_t frame = 0;
    ASSERT_TRUE(mixer->Position(0, loopSerial, frame));
    // 6000 frames of a 4096-frame loop wrap once and leave the voice at frame 1904. Frame 5000
    // above is past the first end and still at full level.
    EXPECT_EQ(frame, 6000 - 4096);
    EXPECT_NE(mixer->EndedSerial(0), loopSerial);

    Send(Kind::Loop, 0, false);
    Send(Kind::Play);
    mixer->Render(out.data(), 5000);
    // With looping off, this start ends at frame 4096 of the 5000 rendered, so its serial is
    // published and frame 4500 is silent.
    EXPECT_EQ(mixer->EndedSerial(0), serial);
    EXPECT_EQ(out[2 * 4500], 0);
}

}  // namespace
}  // namespace platform
