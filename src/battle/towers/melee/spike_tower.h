#pragma once

#include "battle/towers/attack_tower.h"

namespace crystalhold {

/// A floor trap that stabs every monster on it. Its area is the trigger of its template.
class SpikeTower : public AttackTower {
public:
    void Initialize(StageManager& stageMgr, const BattleTowerModel& battleTowerModel, Vec2i pos) override;

private:
    void TryAttack() override;
    void Attack(UnitBase& target) override;

    void Strike();
    float DamageAgainst(const UnitBase& unit) const;

    bool _doubleAttackReady = false;
    float _doubleAttackTimer = 0;  ///< Seconds to the second strike.
};

}  // namespace crystalhold
