#ifndef TESTS_SUPPORT_SPLITMIX64_H
#define TESTS_SUPPORT_SPLITMIX64_H

#include <cstdint>

// splitmix64: small, fast, and the same sequence on every library and
// machine, so that generated tests and games come out the same everywhere.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : mState(seed) {}

    std::uint64_t next()
    {
        std::uint64_t z = (mState += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t mState;
};

#endif
