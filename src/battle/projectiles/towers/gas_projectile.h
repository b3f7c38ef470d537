#pragma once

#include "battle/projectiles/towers/tower_projectile.h"
#include "battle/towers/upgrade_holders.h"

namespace crystalhold {

/// A homing shell that bursts into a poison cloud, also when it has lost its target.
class GasProjectile final : public TowerProjectile {
public:
    /// `baseSplashRange` is in table units.
    void Initialize(Tower& tower, UnitBase& target, float damage, float baseSplashRange, const GasTowerUpgrade& upgrade,
                    float speed);

private:
    void Burst();

    float _baseSplashRange = 0;
    GasTowerUpgrade _upgrade;
};

}  // namespace crystalhold
