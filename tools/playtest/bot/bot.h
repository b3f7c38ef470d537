#pragma once

#include <set>

#include "engine/platform/headless/simulation.h"

namespace crystalhold {

class StageManager;

/// Plays a battle as a sensible player would. It reads the battle directly, and acts on it through the pointer alone.
/// It draws no random numbers, so the game's seed decides the whole battle.
class Bot {
public:
    enum class Effort {
        Full,
        CardsOnly,  ///< Takes its cards, and neither builds nor moves.
    };

    explicit Bot(Simulation& simulation, Effort effort = Effort::Full) : _simulation(simulation), _effort(effort) {}

    /// Plays until the battle has ended and its result shows, or until the time is up, and lets go of the pointer.
    /// Throws std::runtime_error when no battle is running, when the game leaves the battle before its end, or when a
    /// control that it needs is out of reach.
    void Play(float realSeconds);

private:
    void ChooseCard(const StageManager& stage);

    /// False when the player has no such button, or the battle is fast already.
    bool SpeedUp(const StageManager& stage);

    /// False when no waiting tower fits anywhere.
    bool PlaceWaitingTower(const StageManager& stage);
    void Steer(Vec2 heading);
    void LetGo();

    Simulation& _simulation;
    Effort _effort;

    /// Kinds of tower for which the map has no room. It only ever fills up.
    std::set<int> _unplaceable;
};

}  // namespace crystalhold
