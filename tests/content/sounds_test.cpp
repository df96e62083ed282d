/*
 * Loads the shipped sound file once and holds its contents to the game's rules, from the names and
 * the set of music loops down to the rendered samples. The fixture builds one bank before the
 * first test and deletes it after the last, so the tests share it and must leave it unchanged. A
 * failed load leaves the pointer null, which is why each test checks it before use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/sound_bank.h"
#include "game/screens/sound_type.h"
#include "platform/audio/audio_output.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using engine::audio::SoundBank;
using engine::audio::SoundEntry;

constexpr int kRate = platform::IAudioOutput::kSampleRate;

fs::path SoundsFile() {
    // The environment variable wins over the directory compiled in through the macro of the same
    // name, so a built binary can be pointed at another source tree.
    const char* dir = std::getenv("NESTLING_SOURCE_DIR");
    return fs::path(dir ? dir : NESTLING_SOURCE_DIR) / "content/sounds.json";
}

// The largest step between neighbouring samples among the first and last `n` of a clip.
float LargestStepNearEnds(const std::vector<float>& s, std::size_t n) {
    float largest = 0;
    // With n = 256, i stops at 255 and covers 255 neighbouring pairs at each end. The clip must
    // hold at least n samples, because the indexes are not checked here.
    for (std::size_t i = 1; i < n; ++i) {
        largest = std::max(largest, std::abs(s[i] - s[i - 1]));
        largest = std::max(largest, std::abs(s[s.size() - i] - s[s.size() - i - 1]));
    }
    return largest;
}

class ShippedSounds : public testing::Test {
protected:
    static void SetUpTestSuite() {
        auto loaded = SoundBank::Load(SoundsFile());
        ASSERT_TRUE(loaded) << loaded.error().Text();
        bank = new SoundBank(std::move(*loaded));
    }
    static void TearDownTestSuite() {
        delete bank;
        bank = nullptr;
    }
    static SoundBank* bank;
};
SoundBank* ShippedSounds::bank = nullptr;

TEST_F(ShippedSounds, EverySoundTypeHasAVariantAndNothingElseIsAuthored) {
    ASSERT_NE(bank, nullptr);
    for (int i = 0; i < game::kSoundTypeCount; ++i) {
        const char* name = game::SoundTypeName(static_cast<game::SoundType>(i));
        const SoundEntry* entry = bank->Find(name);
        ASSERT_NE(entry, nullptr) << name << " has no sound";
        EXPECT_FALSE(entry->variants.empty()) << name;
    }
    // Each type's name has been found by now, so with distinct names an equal count leaves no room
    // for an extra entry.
    EXPECT_EQ(bank->Entries().size(), static_cast<std::size_t>(game::kSoundTypeCount))
        << "an entry is named after no SoundType";
}

TEST_F(ShippedSounds, MusicIsTheThreeMusicLoopsEachEightToSixteenSeconds) {
    ASSERT_NE(bank, nullptr);
    std::vector<std::string> music;
    for (const SoundEntry& e : bank->Entries())
        if (e.music) {
            // The names are compared by position below, so reordering the music entries fails the
            // test just as a missing one does.
            music.push_back(e.name);
            for (const auto& v : e.variants) {
                EXPECT_TRUE(v.loop) << e.name;
                EXPECT_GE(v.duration, 8.0f) << e.name;
                EXPECT_LE(v.duration, 16.0f) << e.name;
            }
        }
    EXPECT_EQ(music,
              (std::vector<std::string>{"HouseGameplayMusicLoop", "GrowAreaMusicLoop", "Match3ScreenMusicLoop"}));
}

// Gentle for small ears and clean at the edges: a clip is heard, never clips, starts softly, and
// a one-shot ends in silence while a loop runs on into its beginning without a jump.
TEST_F(ShippedSounds, EveryVariantRendersAudibleModerateAndWithoutClicks) {
    ASSERT_NE(bank, nullptr);
    for (const SoundEntry& entry : bank->Entries())
        for (std::size_t v = 0; v < entry.variants.size(); ++v) {
            SCOPED_TRACE(entry.name + " variant " + std::to_string(v));
            platform::AudioSamples samples = bank->Samples(entry, v);
            ASSERT_TRUE(samples);
            const std::vector<float>& s = *samples;
            // Rounds to the nearest sample, so a duration that float stores a little low does not
            // lose one to truncation.
            ASSERT_EQ(s.size(), static_cast<std::size_t>(std::lround(entry.variants[v].duration * kRate)));
            double energy = 0;
            float peak = 0;
            bool finite = true;
            for (float x : s) {
                // NaN needs its own flag: std::max(peak, NaN) keeps peak because the comparison is
                // false, so the peak alone would hide a broken sample.
                finite = finite && std::isfinite(x);
                peak = std::max(peak, std::abs(x));
                energy += static_cast<double>(x) * x;
            }
            ASSERT_TRUE(finite);
            const double rms = std::sqrt(energy / static_cast<double>(s.size()));
            EXPECT_GT(rms, 0.01) << "too quiet to hear";
            EXPECT_LE(peak, 0.6f) << "louder than the game's sounds should be";
            if (entry.variants[v].loop) {
                const float seam = std::abs(s.front() - s.back());
                // The jump from last sample to first is judged against the clip's own movement: if
                // its largest step near the ends is 0.02, a seam up to 0.041 passes. The added
                // 1e-3 leaves some room for clips that are almost flat there.
                EXPECT_LE(seam, 2.0f * LargestStepNearEnds(s, 256) + 1e-3f) << "the loop jumps at its seam";
            } else {
                EXPECT_LT(std::abs(s.front()), 0.02f) << "starts with a click";
                EXPECT_LT(std::abs(s.back()), 0.01f) << "stops with a click";
            }
        }
}

}  // namespace
}  // namespace content
