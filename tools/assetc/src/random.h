// The seeded random numbers of every random command: the same seed gives the same output on
// every machine (no rand(), no library distributions whose results vary between versions).
#pragma once

#include <cstdint>

namespace assetc {

class Rng {
public:
    explicit Rng(uint64_t seed = 1) { reseed(seed); }
    void reseed(uint64_t seed) { state_ = seed * 0x9E3779B97F4A7C15ULL + 0x632BE59BD9B4E019ULL; }

    // splitmix64
    uint64_t next_u64() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // In [0, 1), from the top 53 bits.
    double next_double() {
        return static_cast<double>(next_u64() >> 11) * (1.0 / 9007199254740992.0);
    }
    // In [0, n) for n > 0.
    uint32_t below(uint32_t n) { return static_cast<uint32_t>((next_u64() >> 32) * n >> 32); }

private:
    uint64_t state_ = 0;
};

// A stateless hash of a seed and lattice coordinates, in [0, 1).
inline double hash_unit(uint32_t seed, int32_t x, int32_t y) {
    uint64_t h = (uint64_t(uint32_t(x)) * 0x8DA6B343ULL) ^ (uint64_t(uint32_t(y)) * 0xD8163841ULL) ^
                 (uint64_t(seed) * 0xCB1AB31FULL);
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDULL;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ULL;
    h ^= h >> 33;
    return static_cast<double>(h >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace assetc
