#pragma once

#include <vector>

#include "playtest/game_driver.h"

namespace crystalhold {

class StageManager;

/// The real battle at its heaviest: two towers of each type with every custom upgrade, the hero fighting, and a crowd
/// that is kept at its size. Nobody on the player's side can fall, and no level-up holds the time.
class Siege {
public:
    /// Takes the game from its title screen into the battle. Throws std::runtime_error when that fails.
    Siege(GameDriver& game, int monsters);

    /// Between frames: replaces the monsters that have died or reached the nexus.
    void Sustain();

    /// Builds one more tower of the first type in the first free cell from the middle of the field outwards, which
    /// rebuilds the navigation under the whole crowd. Throws std::runtime_error where no cell takes it.
    static void PlaceTower();

private:
    static StageManager& stage();

    static void BuildTowers();
    static void HoldEveryCustomUpgrade();
    void Spawn(bool anywhere);

    int _monsters;
    std::vector<int> _monsterIds;
    std::size_t _spawned = 0;
};

}  // namespace crystalhold
