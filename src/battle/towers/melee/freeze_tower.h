#pragma once

#include "battle/towers/attack_tower.h"

namespace crystalhold {

class CircleCollider;

/// A burst of frost that hurts and slows every monster around it.
class FreezeTower : public AttackTower {
public:
    CircleCollider* circleCollider = nullptr;

    /// The pictures of the usual burst and of the widened one. They are switched only when both exist.
    GameObject* attackMotion1 = nullptr;
    GameObject* attackMotion2 = nullptr;

private:
    void RefreshRange() override;
    void TryAttack() override;
    void Attack(UnitBase& target) override;

    void ShowBurst(bool isBig) const;
    float DamageAgainst(const UnitBase& monster) const;

    /// Each hurts its neighbours, and those that die of it while slowed shatter in turn.
    void Shatter(std::vector<UnitBase*> shattering);
};

}  // namespace crystalhold
