#pragma once
#include <cstdint>
#include <random>

namespace core {

// The game's one seeded random source; the same seed replays the same game.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : _engine(seed) {}
    void Seed(std::uint64_t seed) { _engine.seed(seed); }
    // Uniform in [min, max] (both ends included).
    float Range(float min, float max) {
        return std::uniform_real_distribution<float>(min, std::nextafter(max, max + 1.0f))(_engine);
    }
    // Uniform integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        return std::uniform_int_distribution<int>(min, maxExclusive - 1)(_engine);
    }
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937_64 _engine;
};

}  // namespace core
