/*
 * Turns a recipe into mono samples, one layer at a time. TonesOf expands a layer into a flat list
 * of tones, RenderTone adds each of them into the layer's buffer, ApplyFilter runs over that
 * buffer as a whole, and Render mixes the layers, folds or cuts what hangs over the end and scales
 * the result to its peak. Buffers may grow past the clip on the way; Render alone brings them back
 * to the frame count. Randomness comes only from seeds derived from the recipe's seed and the
 * positions of layer and tone, so no state outlives a call.
 */
#include "engine/audio/synthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine::audio {
namespace {

constexpr double kTwoPi = 6.283185307179586;
// A sustained layer's end is faded into its beginning over this long.
constexpr double kLoopCrossfade = 0.25;
// No tone starts or stops faster than this, so none clicks.
constexpr double kMinEdge = 0.002;

// One stretch of sound once notes, repeats and scatter are worked out. Times are in seconds, and a
// `to` of 0 means no glide. With `crossfade` plain linear ramps take the place of the layer's
// envelope.
struct Tone {
    double start = 0, length = 0;
    float freq = 440, to = 0, gain = 1;
    std::uint32_t seed = 1;
    bool crossfade = false;
};

class Noise {
public:
    // A zero state would stay zero through every shift and xor, so seed 0 is swapped for a nonzero
    // constant.
    explicit Noise(std::uint32_t seed) : _state(seed ? seed : 0x9e3779b9u) {}
    float Next() {  // uniform in [-1, 1)
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        // The top 24 bits fit a float exactly: at most 16777215 / 8388608 - 1, which is still
        // below 1.
        return static_cast<float>(_state >> 8) / 8388608.0f - 1.0f;
    }
    float Unit() { return (Next() + 1.0f) * 0.5f; }

private:
    std::uint32_t _state;
};

// sin(2π·phase) for phase in [0, 1), within 1e-6 of the library's and several times faster: a
// clip has millions of samples.
double Sine(double phase) {
    double x = phase < 0.5 ? phase : phase - 1.0;  // [-0.5, 0.5)
    // Folds the outer quarters back onto the range where the series is accurate: phase 0.4 becomes
    // 0.1, which has the same sine.
    if (x > 0.25) x = 0.5 - x;
    if (x < -0.25) x = -0.5 - x;
    const double z = kTwoPi * x;  // [-π/2, π/2]
    const double z2 = z * z;
    return z * (1.0 + z2 * (-1.0 / 6 + z2 * (1.0 / 120 + z2 * (-1.0 / 5040 + z2 * (1.0 / 362880)))));
}

// Rounds off a jump in a waveform over one sample step `dt` on either side of the phase wrap,
// which reduces aliasing. It climbs from 0 to 1 before the wrap and from -1 to 0 after it,
// matching an upward jump of 2; a downward jump subtracts it. With dt 0 neither branch is taken,
// so nothing divides by zero.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// An envelope stepped one sample at a time, its decay a factor a sample.
class EnvelopeRun {
public:
    // `_fall` is the decay of a single sample: with decay 0.2 at 48000 samples a second it is
    // exp(-1/9600), so after 9600 calls about 37% of the way down to sustain is left.
    EnvelopeRun(const Envelope& e, double length, int rate)
        : _attack(std::max<double>(e.attack, kMinEdge)),
          _release(std::clamp<double>(e.release, kMinEdge, length * 0.5)),
          _length(length),
          _sustain(e.sustain),
          _fall(std::exp(-1.0 / (std::max(e.decay, 1e-4f) * rate))) {}
    // Call once per sample in rising order of t: the decay advances by being called, not by t, and
    // only once the attack is over.
    double At(double t) {
        double level;
        if (t < _attack) {
            level = t / _attack;
        } else {
            level = _sustain + (1.0 - _sustain) * _decay;
            _decay *= _fall;
        }
        // The release scales whatever level has been reached, so it also works on a tone still in
        // its attack.
        if (t > _length - _release) level *= std::max(0.0, (_length - t) / _release);
        return level;
    }

private:
    double _attack, _release, _length, _sustain, _fall, _decay = 1;
};

// A second-order filter. Set replaces the coefficients but leaves the state `_z1` and `_z2` alone,
// so the cutoff can move in mid-signal without restarting the filter.
class Biquad {
public:
    void Set(FilterType type, double freq, double q, int rate) {
        // Keeps the cutoff above 0 and below half the sample rate; at either end sin(w) would
        // vanish and the filter degenerate.
        const double f = std::clamp(freq, 20.0, 0.45 * rate);
        const double w = kTwoPi * f / rate;
        const double c = std::cos(w), alpha = std::sin(w) / (2.0 * std::max(q, 0.1));
        double b0 = 0, b1 = 0, b2 = 0;
        switch (type) {
            case FilterType::Lowpass:
                b0 = b2 = (1 - c) / 2;
                b1 = 1 - c;
                break;
            case FilterType::Highpass:
                b0 = b2 = (1 + c) / 2;
                b1 = -(1 + c);
                break;
            case FilterType::Bandpass:
                b0 = alpha;
                b2 = -alpha;
                break;
            case FilterType::None:
                b0 = 1;
                break;
        }
        // Dividing by a0 here spares Process a division for each sample.
        const double a0 = 1 + alpha;
        _b0 = b0 / a0;
        _b1 = b1 / a0;
        _b2 = b2 / a0;
        _a1 = -2 * c / a0;
        _a2 = (1 - alpha) / a0;
    }
    double Process(double x) {
        const double y = _b0 * x + _z1;
        _z1 = _b1 * x - _a1 * y + _z2;
        _z2 = _b2 * x - _a2 * y;
        return y;
    }

private:
    double _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0, _z1 = 0, _z2 = 0;
};

// The stages multiply: three single notes, repeated twice and scattered four times, give 24 tones.
// Scatter comes last, so each repeat is scattered on its own.
std::vector<Tone> TonesOf(const Layer& layer, const SoundRecipe& recipe, std::uint32_t layerSeed) {
    std::vector<Tone> tones;
    const double duration = recipe.duration;
    if (recipe.loop && layer.sustain) {
        // The extra 0.25 s is folded onto the beginning by Render. In a 1 s loop the gain at 0.1 s
        // is 0.4 and at 1.1 s is 0.6, so the two add up to 1. Start, notes, repeat and scatter
        // play no part for such a layer.
        tones.push_back({0, duration + kLoopCrossfade, layer.freq, layer.to, 1, layerSeed, true});
        return tones;
    }
    if (!layer.notes.empty()) {
        double t = layer.start;
        for (const Note& note : layer.notes) {
            const double span = note.beats * layer.beat;
            for (float f : note.freqs) {
                // Notes keep the layer's glide as a ratio: with freq 440 and to 880, a note at 300
                // glides to 600.
                const float to = layer.to > 0 && layer.freq > 0 ? f * layer.to / layer.freq : 0;
                tones.push_back({t, span * layer.gate, f, to, 1, layerSeed, false});
            }
            // Runs for a rest too, which adds no tone but still takes its time.
            t += span;
        }
    } else {
        const double length = layer.length > 0 ? layer.length : duration - layer.start;
        tones.push_back({layer.start, length, layer.freq, layer.to, 1, layerSeed, false});
    }
    if (layer.repeat.count > 1) {
        std::vector<Tone> repeated;
        for (const Tone& base : tones) {
            Tone t = base;
            for (int k = 0; k < layer.repeat.count; ++k) {
                // Pushed before it is changed, so the first copy is the base itself. `to` is
                // scaled along with `freq`, which keeps the glide ratio.
                repeated.push_back(t);
                t.start += layer.repeat.every;
                t.freq *= layer.repeat.pitch;
                t.to *= layer.repeat.pitch;
                t.gain *= layer.repeat.gain;
            }
        }
        tones = std::move(repeated);
    }
    if (layer.scatter.count > 0) {
        Noise random(layerSeed * 2654435761u + 7);
        std::vector<Tone> scattered;
        for (const Tone& base : tones)
            for (int k = 0; k < layer.scatter.count; ++k) {
                Tone t = base;
                // The draws for start, bend and gain come from one generator in this order;
                // reordering them changes how every scattered sound comes out.
                t.start += random.Unit() * layer.scatter.over;
                const float bend = 1.0f + random.Next() * layer.scatter.pitch;
                t.freq *= bend;
                t.to *= bend;
                t.gain *= 1.0f - random.Unit() * layer.scatter.gain;
                scattered.push_back(t);
            }
        tones = std::move(scattered);
    }
    // Without a seed for each tone, repeated noise bursts would be copies of one another.
    for (std::size_t i = 0; i < tones.size(); ++i) tones[i].seed = layerSeed + static_cast<std::uint32_t>(i) * 31u;
    return tones;
}

void RenderTone(const Layer& layer, const Tone& tone, float pitch, int rate, std::vector<double>& out) {
    const auto first = static_cast<std::int64_t>(std::llround(tone.start * rate));
    const auto count = static_cast<std::int64_t>(std::llround(tone.length * rate));
    // A tone that would begin before the clip is dropped whole, not trimmed.
    if (count <= 0 || first < 0) return;
    // Tones may run past the clip; Render needs that overhang for loops.
    if (out.size() < static_cast<std::size_t>(first + count)) out.resize(static_cast<std::size_t>(first + count), 0.0);
    Noise noise(tone.seed);
    double phase = 0, brown = 0;
    std::vector<double> partialPhase(layer.partials.size(), 0.0);
    const double f0 = static_cast<double>(tone.freq) * pitch;
    const double glide = tone.to > 0 && tone.freq > 0 ? static_cast<double>(tone.to) / tone.freq : 1.0;
    const double nyquist = rate * 0.5;
    double partialNorm = 0;
    // Dividing by the sum of the absolute gains keeps the mixed partials within -1 to 1.
    for (const auto& p : layer.partials) partialNorm += std::abs(p.second);
    if (partialNorm <= 0) partialNorm = 1;
    const double fade = std::min(kLoopCrossfade, tone.length * 0.5);
    EnvelopeRun envelope(layer.env, tone.length, rate);
    // The glide and the modulations change slowly: the glide by one factor a sample, vibrato and
    // tremolo once every few samples.
    constexpr std::int64_t kModulationStep = 16;
    // One factor a sample gives a glide even in musical steps: 440 to 880 passes about 622
    // halfway, where the linear glide passes 660.
    const double glideStep = layer.linearGlide ? 0.0 : std::pow(glide, 1.0 / static_cast<double>(count));
    double glided = f0, vibrato = 1, tremolo = 1;
    for (std::int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        if (i % kModulationStep == 0) {
            if (layer.vibratoDepth > 0)
                vibrato = std::exp2(layer.vibratoDepth / 12.0 * std::sin(kTwoPi * layer.vibratoRate * t));
            if (layer.tremoloDepth > 0)
                tremolo = 1.0 - layer.tremoloDepth * (0.5 - 0.5 * std::cos(kTwoPi * layer.tremoloRate * t));
        }
        const double f =
            (glide == 1.0 ? f0 : (layer.linearGlide ? f0 * (1 + (glide - 1) * t / tone.length) : glided)) * vibrato;
        glided *= glideStep;
        // At most half a cycle a sample, so the two ranges in PolyBlep never overlap.
        const double dt = std::min(f / rate, 0.5);
        double v = 0;
        switch (layer.wave) {
            case Wave::Sine:
                if (layer.partials.empty()) {
                    v = Sine(phase);
                } else {
                    for (std::size_t k = 0; k < layer.partials.size(); ++k) {
                        const double pf = f * layer.partials[k].first;
                        // A partial at or above half the sample rate would alias, so it is muted,
                        // but its phase runs on and it returns in step if the pitch falls.
                        if (pf < nyquist) v += layer.partials[k].second * Sine(partialPhase[k]);
                        partialPhase[k] += pf / rate;
                        partialPhase[k] -= std::floor(partialPhase[k]);
                    }
                    v /= partialNorm;
                }
                break;
            case Wave::Triangle: {
                // The offset makes the triangle start at 0 and rise, as the sine does.
                double p = phase + 0.75;
                p -= std::floor(p);
                v = 4.0 * std::abs(p - 0.5) - 1.0;
                break;
            }
            case Wave::Saw:
                v = 2.0 * phase - 1.0 - PolyBlep(phase, dt);
                break;
            case Wave::Square: {
                // The square also falls at mid-cycle; shifting the phase by half puts that edge at
                // the wrap PolyBlep expects.
                double half = phase + 0.5;
                half -= std::floor(half);
                v = (phase < 0.5 ? 1.0 : -1.0) + PolyBlep(phase, dt) - PolyBlep(half, dt);
                break;
            }
            case Wave::Noise:
                v = noise.Next();
                break;
            case Wave::Brown:
                // A running sum of noise with a leak: the division pulls it back towards 0, so it
                // cannot drift beyond 2 either way.
                brown = (brown + 0.04 * noise.Next()) / 1.02;
                v = brown * 3.5;
                break;
        }
        v *= tremolo;
        const double level = tone.crossfade ? std::min({1.0, t / fade, (tone.length - t) / fade}) : envelope.At(t);
        out[static_cast<std::size_t>(first + i)] += v * level * tone.gain;
        phase += dt;
        // Sine and PolyBlep need the phase in [0, 1).
        phase -= std::floor(phase);
    }
}

// `from` is where the layer's first tone starts, so a cutoff glide is spread from there to the end
// of the buffer, overhang included.
void ApplyFilter(const Filter& filter, int rate, std::vector<double>& buffer, std::size_t from) {
    if (filter.type == FilterType::None || buffer.size() <= from) return;
    Biquad biquad;
    const std::size_t span = buffer.size() - from;
    const bool glides = filter.to > 0 && filter.to != filter.freq;
    biquad.Set(filter.type, filter.freq, filter.q, rate);
    for (std::size_t i = 0; i < span; ++i) {
        if (glides && i % 16 == 0) {
            const double u = static_cast<double>(i) / static_cast<double>(span);
            // Geometric like the pitch glide: 1000 to 4000 passes 2000 halfway. Refreshed every 16
            // samples because pow, sin and cos are costly.
            biquad.Set(filter.type, filter.freq * std::pow(filter.to / filter.freq, u), filter.q, rate);
        }
        buffer[from + i] = biquad.Process(buffer[from + i]);
    }
}

}  // namespace

std::int64_t FrameCount(const SoundRecipe& recipe, int sampleRate) {
    // At least one frame, which Render also relies on when it takes indices modulo the count.
    return std::max<std::int64_t>(1, std::llround(static_cast<double>(recipe.duration) * sampleRate));
}

std::vector<float> Render(const SoundRecipe& recipe, int sampleRate) {
    const auto frames = static_cast<std::size_t>(FrameCount(recipe, sampleRate));
    std::vector<double> mix(frames, 0.0);
    for (std::size_t li = 0; li < recipe.layers.size(); ++li) {
        const Layer& layer = recipe.layers[li];
        // Depends on the layer's position, so inserting a layer changes the noise of those after
        // it. Unsigned overflow simply wraps.
        const std::uint32_t layerSeed = recipe.seed * 7919u + static_cast<std::uint32_t>(li) * 104729u + 1u;
        std::vector<double> buffer(frames, 0.0);
        std::vector<Tone> tones = TonesOf(layer, recipe, layerSeed);
        double firstStart = recipe.duration;
        for (const Tone& tone : tones) {
            RenderTone(layer, tone, recipe.pitch, sampleRate, buffer);
            firstStart = std::min(firstStart, tone.start);
        }
        ApplyFilter(layer.filter, sampleRate, buffer,
                    static_cast<std::size_t>(std::max(0.0, std::floor(firstStart * sampleRate))));
        if (mix.size() < buffer.size()) mix.resize(buffer.size(), 0.0);
        for (std::size_t i = 0; i < buffer.size(); ++i) mix[i] += buffer[i] * layer.gain;
    }
    // A loop's overhang comes back at its beginning; a one-shot ends where its duration does.
    if (recipe.loop)
        for (std::size_t i = frames; i < mix.size(); ++i) mix[i % frames] += mix[i];
    // The cut must follow the fold. The modulo there also covers overhang longer than the clip:
    // with 100 frames, sample 250 lands on 50.
    mix.resize(frames);
    if (!recipe.loop) {
        // A 5 ms fade to exactly 0 on the last sample, so a sound cut off at its duration does not
        // click. It precedes the peak search, so the level is that of what is heard.
        const std::size_t tail = std::min<std::size_t>(frames / 4, static_cast<std::size_t>(0.005 * sampleRate));
        for (std::size_t i = 0; i < tail; ++i)
            mix[frames - 1 - i] *= static_cast<double>(i) / static_cast<double>(tail);
    }
    double peak = 0;
    for (double s : mix) peak = std::max(peak, std::abs(s));
    const double level = std::clamp<double>(recipe.level, 0.0, 1.0);
    // A peak of 2.5 and a level of 0.5 give a scale of 0.2; a silent mix gets 0 instead of a
    // division by zero.
    const double scale = peak > 1e-9 && std::isfinite(peak) ? level / peak : 0.0;
    std::vector<float> out(frames);
    for (std::size_t i = 0; i < frames; ++i) out[i] = static_cast<float>(mix[i] * scale);
    return out;
}

}  // namespace engine::audio
