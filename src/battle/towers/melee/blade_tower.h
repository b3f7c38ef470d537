#pragma once

#include "battle/towers/attack_tower.h"

namespace crystalhold {

class CircleCollider;

/// A spinning blade that cuts every monster around it.
class BladeTower : public AttackTower {
public:
    CircleCollider* circleCollider = nullptr;

    /// The picture of one cut, which is scaled from `sweepRadius` world units to the cut's reach.
    GameObject* sweep = nullptr;
    float sweepRadius = 1;

    void Initialize(StageManager& stageMgr, const BattleTowerModel& battleTowerModel, Vec2i pos) override;

private:
    void RefreshRange() override;
    void TryAttack() override;
    void Attack(UnitBase& target) override;

    void Strike(UnitBase& monster);

    int _attackCount = 0;
};

}  // namespace crystalhold
