#pragma once

#include "battle/projectiles/flights.h"
#include "battle/towers/tower.h"

namespace crystalhold {

/// A tower's shot. It flies on when its tower leaves the map, and then credits nobody.
class TowerProjectile : public ProjectileBase {
protected:
    void Arm(Tower& tower, float damage) {
        _tower = &tower;
        _damage = damage;
    }

    /// Follows `target` at `speed` world units a second. The shot vanishes where a lost target last was.
    void HomeOn(UnitBase& target, float speed, ProjHitCallback onHit);

    HeldUpgrades upgrades() const;
    EffectManager& effects() const;

    Handle<Tower> _tower;
    float _damage = 0;
};

}  // namespace crystalhold
