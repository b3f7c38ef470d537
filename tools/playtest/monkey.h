#pragma once

#include <cstdint>

#include "engine/core/random.h"
#include "engine/math/vector.h"

namespace crystalhold {

class GameDriver;

/// A player without a plan: taps, drags, holds and waits at random, mostly on what can be tapped.
class Monkey {
public:
    /// It draws from a source of its own, and so leaves the game's draws alone.
    Monkey(GameDriver& game, std::uint64_t seed) : _game(game), _random(seed) {}

    /// Throws std::runtime_error after an unobserved error, or when the player is left with nothing to tap.
    void Play(int gestures);

private:
    void MakeGesture();
    Vec2 PickPoint();
    Vec2 AnyPoint();

    GameDriver& _game;
    Random _random;
};

}  // namespace crystalhold
