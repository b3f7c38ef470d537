#pragma once

#include "battle/projectiles/towers/tower_projectile.h"

namespace crystalhold {

/// A homing missile whose blast credits nobody. One that loses its target does not explode.
class MissileProjectile final : public TowerProjectile {
public:
    void Initialize(Tower& tower, UnitBase& target, float damage, float speed);

private:
    void Explode(const UnitBase& struck);

    float _splashRange = 0;  ///< Table units.
};

}  // namespace crystalhold
