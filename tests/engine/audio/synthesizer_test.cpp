/*
 * Renders small sound recipes and measures the samples. Tone supplies a plain one-layer recipe
 * that several tests alter, Render turns it into floats at kRate, and Peak and Frequency reduce
 * those to a loudness and a pitch. The later tests cover the text side: note names and tunes, and
 * sound banks, whose variants and fault messages are checked through SoundBank::Parse.
 */
#include "engine/audio/synthesizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/note_pitch.h"
#include "engine/audio/sound_bank.h"

namespace engine::audio {
namespace {

// At this rate index 800 is 0.1 seconds. A pitch must stay below 4000 Hz, half the rate, to be
// representable; the highest layer frequency set here is 3000.
constexpr int kRate = 8000;

float Peak(const std::vector<float>& s) {
    float p = 0;
    for (float x : s) p = std::max(p, std::abs(x));
    return p;
}

// Zero crossings upwards per second: the pitch of a plain tone.
double Frequency(const std::vector<float>& s, std::size_t from, std::size_t to) {
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        if (s[i - 1] < 0 && s[i] >= 0) ++crossings;
    // One crossing more or less shifts the result by kRate / (to - from): 1.25 Hz over 6400
    // samples but 10 Hz over 800, so short windows need wide tolerances. to must be above from and
    // not beyond the end of s.
    return crossings * static_cast<double>(kRate) / static_cast<double>(to - from);
}

SoundRecipe Tone(float freq, float duration = 1.0f) {
    SoundRecipe r;
    r.duration = duration;
    // Render brings the loudest sample to this level, so it is also the peak that the tests look
    // for.
    r.level = 0.5f;
    Layer l;
    l.freq = freq;
    l.env = {0.01f, 0.1f, 1.0f, 0.01f};
    r.layers.push_back(l);
    return r;
}

TEST(Synthesizer, AToneHasItsPitchLengthAndLevelAndTheSameRecipeGivesTheSameSamples) {
    SoundRecipe r = Tone(440);
    const std::vector<float> a = Render(r, kRate);
    ASSERT_EQ(a.size(), static_cast<std::size_t>(kRate));
    EXPECT_NEAR(Peak(a), 0.5f, 1e-6);
    EXPECT_NEAR(Frequency(a, 800, 7200), 440, 3);
    EXPECT_EQ(a, Render(r, kRate));
    // pitch multiplies the layer's frequency: 440 * 1.5 = 660.
    r.pitch = 1.5f;
    EXPECT_NEAR(Frequency(Render(r, kRate), 800, 7200), 660, 3);
}

TEST(Synthesizer, AGlideMovesThePitchFromItsStartToItsEnd) {
    SoundRecipe r = Tone(200);
    r.layers[0].to = 800;
    const std::vector<float> s = Render(r, kRate);
    // Each window covers a tenth of the glide. A straight line would average 230 in the first and
    // 770 in the last, so the limits leave room for a curve.
    EXPECT_LT(Frequency(s, 0, 800), 260);
    EXPECT_GT(Frequency(s, 7200, 8000), 700);
}

TEST(Synthesizer, NotesFollowOneAnotherAtTheBeat) {
    SoundRecipe r = Tone(440, 1.0f);
    std::string_view bad;
    r.layers[0].notes = *ParseNotes("A4 r A5", bad);
    // Each note gets about 2667 samples: A4 runs to 2667, the rest to 5333 and A5 to the end. The
    // windows below keep clear of these borders.
    r.layers[0].beat = 1.0f / 3;
    r.layers[0].gate = 1.0f;
    const std::vector<float> s = Render(r, kRate);
    EXPECT_NEAR(Frequency(s, 300, 2400), 440, 8);
    EXPECT_LT(Peak(std::vector<float>(s.begin() + 2900, s.begin() + 5200)), 1e-6f);
    EXPECT_NEAR(Frequency(s, 5700, 7800), 880, 8);
}

// What sounds past a loop's end comes back at its beginning, and a sustained layer crossfades
// there, so the clip runs on from its last sample into its first.
TEST(Synthesizer, ALoopContinuesFromItsEndIntoItsBeginning) {
    SoundRecipe r;
    r.duration = 1.0f;
    r.loop = true;
    Layer hum;
    hum.freq = 110;
    hum.sustain = true;
    Layer late;
    late.freq = 660;
    // From 0.9 for 0.3 seconds means that 0.2 seconds, or 1600 samples, run past the end and wrap
    // to the start, where the 600 samples measured below lie.
    late.start = 0.9f;
    late.length = 0.3f;
    r.layers = {hum, late};
    const std::vector<float> s = Render(r, kRate);
    float largest = 0;
    // The largest step between neighbouring samples is the yardstick for the seam: the jump from
    // the last sample back to the first may not exceed it.
    for (std::size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::abs(s[i] - s[i - 1]));
    EXPECT_LE(std::abs(s.front() - s.back()), largest);
    // The tolerance is wide because the hum is mixed in, yet the hum alone would give about 110
    // and fail.
    EXPECT_NEAR(Frequency(s, 0, 600), 660, 120) << "the late tone's tail is heard at the start";

    r.loop = false;
    const std::vector<float> once = Render(r, kRate);
    EXPECT_LT(std::abs(once.back()), 1e-3f) << "a one-shot ends in silence";
}

TEST(Synthesizer, NoiseFiltersAndEveryWaveStayFiniteAndWithinTheLevel) {
    for (Wave wave : {Wave::Sine, Wave::Triangle, Wave::Saw, Wave::Square, Wave::Noise, Wave::Brown}) {
        SoundRecipe r = Tone(3000, 0.3f);
        r.layers[0].wave = wave;
        r.layers[0].filter = {FilterType::Bandpass, 2000, 100, 4};
        r.layers[0].vibratoRate = 6;
        r.layers[0].vibratoDepth = 1;
        r.layers[0].tremoloRate = 4;
        r.layers[0].tremoloDepth = 0.5f;
        r.layers[0].scatter = {5, 0.2f, 0.3f, 0.5f};
        const std::vector<float> s = Render(r, kRate);
        // Peak would miss a NaN, because std::max(p, NaN) keeps p, so each sample is tested here.
        for (float x : s) ASSERT_TRUE(std::isfinite(x) && std::abs(x) <= 0.5f + 1e-6f) << static_cast<int>(wave);
        // Silence would pass the bound above, so the peak must also come close to the level.
        EXPECT_GT(Peak(s), 0.4f) << static_cast<int>(wave);
    }
}

TEST(NotePitch, NamesAndTunesRead) {
    EXPECT_FLOAT_EQ(*NoteFrequency("A4"), 440.0f);
    EXPECT_NEAR(*NoteFrequency("C4"), 261.63f, 0.01f);
    EXPECT_NEAR(*NoteFrequency("F#5"), *NoteFrequency("Gb5"), 1e-3f);
    // These fail in turn on the letter, a missing octave, a second octave digit, a sign without an
    // octave, a small letter and a trailing character.
    for (const char* bad : {"H4", "C", "C10", "C#", "c4", "C4x"}) EXPECT_FALSE(NoteFrequency(bad)) << bad;

    std::string_view token;
    // The bar adds no note, a colon sets the length in beats and + joins notes into a chord, so
    // this gives four notes. The rest is a note without frequencies.
    auto notes = ParseNotes("C4 | E4:2 r:0.5 C4+E4+G4:4", token);
    ASSERT_TRUE(notes);
    ASSERT_EQ(notes->size(), 4u);
    EXPECT_EQ((*notes)[1].beats, 2.0f);
    EXPECT_TRUE((*notes)[2].freqs.empty());
    EXPECT_EQ((*notes)[3].freqs.size(), 3u);
    for (const char* bad : {"C4 X9", "C4:0", "C4:-1", "C4:x", "C4+", "C4:100"}) {
        EXPECT_FALSE(ParseNotes(bad, token)) << bad;
        EXPECT_FALSE(token.empty());
    }
}

TEST(SoundBankReading, VariantsLayOverTheEntrysRecipe) {
    // The first variant changes nothing; the second replaces pitch and level and keeps the entry's
    // duration of 0.2.
    auto bank = SoundBank::Parse(R"({"sounds": {"Pop": {"house": true, "duration": 0.2, "layers": [{"freq": 500}],
        "variants": [{}, {"pitch": 1.5, "level": 0.3}]}}})");
    ASSERT_TRUE(bank) << bank.error();
    const SoundEntry* pop = bank->Find("Pop");
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(pop->house);
    ASSERT_EQ(pop->variants.size(), 2u);
    EXPECT_EQ(pop->variants[1].pitch, 1.5f);
    EXPECT_EQ(pop->variants[1].duration, 0.2f);
    EXPECT_NEAR(Peak(*bank->Samples(*pop, 1)), 0.3f, 1e-6);
    // Pointers are compared, not samples: a second request must return the stored clip. An index
    // past the last variant gives null.
    EXPECT_EQ(bank->Samples(*pop, 0), bank->Samples(*pop, 0)) << "rendered once";
    EXPECT_EQ(bank->Samples(*pop, 2), nullptr);
}

TEST(SoundBankReading, EveryFaultNamesItsPlace) {
    struct Case {
        const char* json;
        const char* says;
    };
    const Case cases[] = {
        {R"({"sounds": {"A": {"layers": [{"freq": 500, "wobble": 1}]}}})",
         "$.sounds.A.layers[0].wobble: unknown field"},
        {R"({"sounds": {"A": {"layers": [{"wave": "buzz"}]}}})", "$.sounds.A.layers[0].wave: expected one of"},
        {R"({"sounds": {"A": {"layers": [{"notes": "C4 Q4"}]}}})",
         "$.sounds.A.layers[0].notes: cannot read the note \"Q4\""},
        {R"({"sounds": {"A": {"layers": [{"env": [1, 2]}]}}})", "$.sounds.A.layers[0].env: expected an array of 4"},
        {R"({"sounds": {"A": {"duration": 0, "layers": [{}]}}})", "$.sounds.A: duration must be above 0"},
        {R"({"sounds": {"A": {"layers": [{}], "variants": [{"level": 2}]}}})", "$.sounds.A.variants[0]: level must be"},
        {R"({"sounds": {"A": {"duration": 1}}})", "$.sounds.A.layers: missing"},
        {R"({"sounds": {"A": {"layers": [{"filter": {"type": "lowpass", "fq": 1}}]}}})",
         "$.sounds.A.layers[0].filter.fq: unknown field"},
        {R"({"sounds": {"A": {"layers": [{"repeat": {"count": 1000}}]}}})",
         "$.sounds.A.layers[0].repeat: count must be"},
        {R"({"noises": {}})", "\"sounds\""},
    };
    for (const Case& c : cases) {
        auto bank = SoundBank::Parse(c.json);
        ASSERT_FALSE(bank) << c.json;
        // A substring is enough, so the expectations can leave out the allowed values and limits
        // that follow in the message.
        EXPECT_NE(bank.error().detail.find(c.says), std::string::npos) << bank.error().detail;
    }
}

}  // namespace
}  // namespace engine::audio
