#pragma once

#include <cstdint>

namespace crystalhold {

/// A seedable source of uniform numbers. Unlike the standard distributions, it draws the same with every compiler.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : _state(seed) {}

    /// The engine's source, seeded at start. The game's outcome depends on the order of the draws from it.
    static Random& shared();

    std::uint64_t NextBits();

    /// In [min, max); `min` when that range is empty.
    int Range(int min, int max);

    /// In [min, max].
    float Range(float min, float max) { return min + (max - min) * NextFloat(); }

    /// In [0, 1], both ends included.
    float NextFloat();

    /// In [0, 1).
    double NextDouble();

private:
    std::uint64_t _state;
};

}  // namespace crystalhold
