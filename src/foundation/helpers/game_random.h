#pragma once

#include <cstdint>
#include <random>

#include "engine/core/random.h"

namespace crystalhold {

/// A source of random numbers of its own, whose draws leave the game's sequence alone.
class GameRandom {
public:
    GameRandom() : _random(std::random_device()()) {}
    explicit GameRandom(int seed) : _random(static_cast<std::uint64_t>(seed)) {}

    /// In [0, 1).
    double Next() { return _random.NextDouble(); }

    /// In [min, max).
    int Next(int min, int max) { return _random.Range(min, max); }

private:
    Random _random;
};

}  // namespace crystalhold
