#pragma once
// Seedable random numbers with the ranges game code expects: integers from [a, b) and floats
// from [a, b], both ends included.
#include <cstdint>
#include <random>

namespace rt {

class Random {
public:
    explicit Random(uint64_t seed = 0x5eed) : engine_(seed) {}
    void seed(uint64_t s) { engine_.seed(s); }

    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive]; the ends may be given either way round.
    float range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    float value() { return range(0.0f, 1.0f); }

private:
    std::mt19937_64 engine_;
};

}  // namespace rt
