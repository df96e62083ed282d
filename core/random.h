#pragma once
#include <cstdint>
#include <random>

namespace core {

// The game's one seeded random source; the same seed replays the same game on every platform.
// The standard distributions are left to each standard library to define, and they differ between
// them, so the generator's output is mapped to ranges here.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : _engine(seed) {}
    void Seed(std::uint64_t seed) { _engine.seed(seed); }
    // Uniform in [min, max] (both ends included).
    float Range(float min, float max) {
        // 24 bits are a float's whole precision; dividing by 2^24 - 1 lets the top end come up.
        constexpr float kSteps = static_cast<float>((1u << 24) - 1);
        float unit = static_cast<float>(_engine() >> 40) / kSteps;
        float value = min + (max - min) * unit;
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    // Uniform integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
        return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(Below(span)));
    }
    float Value() { return Range(0.0f, 1.0f); }

private:
    // Uniform in [0, span), span > 0, without modulo bias: draws below 2^64 mod span are rejected,
    // which leaves a whole number of copies of the range.
    std::uint64_t Below(std::uint64_t span) {
        const std::uint64_t threshold = (0 - span) % span;
        for (;;) {
            std::uint64_t draw = _engine();
            if (draw >= threshold) return draw % span;
        }
    }

    std::mt19937_64 _engine;
};

}  // namespace core
