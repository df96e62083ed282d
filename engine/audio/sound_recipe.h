#pragma once
#include <cstdint>
#include <vector>

namespace engine::audio {

// How a synthesized sound is made: layers of tones and noise rendered into one mono clip. Every
// time is in seconds, every frequency in hertz. A recipe is data (content/sounds.json); rendering
// it is pure computation, so the same recipe always gives the same samples.

enum class Wave : std::uint8_t { Sine, Triangle, Saw, Square, Noise, Brown };
enum class FilterType : std::uint8_t { None, Lowpass, Highpass, Bandpass };

// Level over one tone of length L: up to 1 in `attack`, falling towards `sustain` with the time
// constant `decay`, and down to 0 over the last `release` of L.
struct Envelope {
    float attack = 0.01f;
    float decay = 0.2f;
    float sustain = 1.0f;
    float release = 0.05f;
};

struct Filter {
    FilterType type = FilterType::None;
    float freq = 1000;
    float to = 0;  // when set, the cutoff glides from freq to this over the layer
    float q = 0.707f;
};

// The layer's tone again `count` times in all, `every` seconds apart, each time its pitch and gain
// multiplied by `pitch` and `gain` once more.
struct Repeat {
    int count = 1;
    float every = 0;
    float pitch = 1;
    float gain = 1;
};

// `count` copies of the layer's tone at times spread over `over` seconds from its start, each
// with the pitch off by up to ±`pitch` (a fraction) and the gain down by up to `gain`.
struct Scatter {
    int count = 0;
    float over = 0;
    float pitch = 0;
    float gain = 0;
};

struct Note {
    std::vector<float> freqs;  // a chord; empty for a rest
    float beats = 1;
};

struct Layer {
    Wave wave = Wave::Sine;
    // Sine partials as [ratio, gain] pairs, for bells and organ tones; empty for the plain wave.
    std::vector<std::pair<float, float>> partials;
    float freq = 440;
    float to = 0;  // when set, the pitch glides to this over each tone
    bool linearGlide = false;
    float start = 0;
    float length = 0;  // 0: to the end of the sound
    Envelope env;
    float gain = 1;
    float vibratoRate = 0, vibratoDepth = 0;  // depth in semitones
    float tremoloRate = 0, tremoloDepth = 0;  // depth 0..1
    Filter filter;
    // A tune instead of one tone: each note lasts beats × `beat` seconds and sounds for `gate` of it.
    std::vector<Note> notes;
    float beat = 0.25f;
    float gate = 0.9f;
    Repeat repeat;
    Scatter scatter;
    // In a loop: one tone through the whole loop, its end faded into its beginning at the seam.
    bool sustain = false;
};

struct SoundRecipe {
    float duration = 0.5f;
    // The peak the rendered clip is scaled to.
    float level = 0.5f;
    // Rendered to repeat without a seam: what sounds past the end comes back at the beginning.
    bool loop = false;
    // Every frequency multiplied by this (a variant a little higher or lower).
    float pitch = 1;
    std::uint32_t seed = 1;
    std::vector<Layer> layers;
};

}  // namespace engine::audio
