#pragma once

#include "battle/towers/attack_tower.h"
#include "battle/towers/upgrade_holders.h"

namespace crystalhold {

class CircleCollider;

/// Charges for a moment, and then strikes a chain of monsters with lightning.
class ThunderTower : public AttackTower {
public:
    CircleCollider* circleCollider = nullptr;

    /// The lightning's hit on one monster, which may shock and stun it.
    static void GiveDamage(Tower* tower, UnitBase& monster, float directDamage, float dotDamage,
                           const ThunderTowerUpgrade& upgrade);

private:
    void OnEnable() override { KeepRangeFresh(); }
    void RefreshRange() override;
    void Attack(UnitBase& target) override;

    Task<> Strike(Handle<UnitBase> first, int maxLinks, ThunderTowerUpgrade upgrade);
    std::vector<UnitBase*> FindChain(UnitBase& first, int maxLinks) const;
};

}  // namespace crystalhold
