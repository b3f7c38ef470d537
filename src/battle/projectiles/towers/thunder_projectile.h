#pragma once

#include "battle/projectiles/towers/tower_projectile.h"
#include "battle/towers/upgrade_holders.h"

namespace crystalhold {

/// A ball of lightning that flies from each monster it hits to the nearest that it has not.
class ThunderProjectile final : public TowerProjectile {
public:
    /// `tower` is null when it has left the map meanwhile.
    using GiveDamage = std::function<void(Tower* tower, UnitBase& unit, float directDamage, float dotDamage,
                                          const ThunderTowerUpgrade& upgrade)>;

    /// `splashRange`, the longest leap, is in table units.
    void Initialize(Tower& tower, UnitBase& target, float directDamage, float dotDamage, float speed, int maxTarget,
                    float splashRange, const ThunderTowerUpgrade& upgrade, GiveDamage onGiveDamage);

private:
    void AimAt(UnitBase& target);
    void Hit(UnitBase& unit);
    UnitBase* FindNextTarget() const;

    float _dotDamage = 0;
    float _speed = 0;
    int _maxTarget = 0;
    float _splashRange = 3;
    ThunderTowerUpgrade _upgrade;
    GiveDamage _giveDamage;
    ProjTargetMoveComponent* _projComp = nullptr;
    std::vector<Handle<UnitBase>> _damagedList;  ///< Ends with the one that it is flying at.
};

}  // namespace crystalhold
