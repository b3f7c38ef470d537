#pragma once

#include <vector>

#include "battle/battle_test.h"

namespace crystalhold {

/// The ids of the fixture's towers.
enum class Kind {
    Minigun,
    Log,
    Blade,
    FlameShot,
    Spike,
    Missile,
    Sniper,
    Gas,
    Freeze,
    Thunder,
    Bomb,
    Hook,
    Gravity,
    Energy,
    Booster,
};

/// A custom upgrade with the numbers of its row.
struct Card {
    UpgradeCustomAbility ability;
    float value = 0;
    float prob = 0;
    float duration = 0;
};

/// A probability that never fails.
inline constexpr float always = 2;

/// A battle with monsters that stand still: the small `dummy` and the large `brute`.
class TowerTest : public BattleTest {
protected:
    static constexpr int brute = 1;

    /// So slow that a tower attacks once in a test.
    static constexpr float attacksOnce = 0.01f;

    /// Starts the battle with these cards in the table; each is held only after `Take`.
    void BeginWith(const std::vector<Card>& cards, float attackSpeed = attacksOnce);
    static void Take(const std::vector<Card>& cards);

    /// In the middle of the field with room on all sides, or on the right wall.
    static Tower& Place(Kind kind);
    static Tower& Place(Kind kind, Vec2i cell) { return Build(static_cast<int>(kind), cell); }

    /// `offset` is in cells from the tower's centre.
    static MonsterUnit& SpawnBy(const Tower& tower, Vec2 offset, int monsterId = dummy);

    /// An offset that every kind of tower reaches.
    static Vec2 InReachOf(const Tower& tower);

    static int Lost(const UnitBase& unit) { return unit.maxHp - unit.hp; }
};

}  // namespace crystalhold
