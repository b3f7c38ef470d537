/*
 * Names the sides, motions and facings of units; two factions are hostile exactly when they
 * differ.
 */
#pragma once

namespace crystalhold {

enum class Faction { Player, Enemy };
enum class UnitMotion { None, Idle, Move, Attack, Die };
enum class SpriteDirection { Right, Left };

class FactionChecker {
public:
    static constexpr bool IsHostile(Faction a, Faction b) { return a != b; }
};

}  // namespace crystalhold
