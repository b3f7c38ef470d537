#pragma once

#include "battle/projectiles/towers/tower_projectile.h"

namespace crystalhold {

/// A straight shot that hits whatever is in its way, until it has hit `peneMax` monsters.
class SniperProjectile final : public TowerProjectile {
public:
    /// `maxRange` is in table units. With `bleedPene`, bleeding monsters do not count towards `peneMax`.
    void Initialize(Tower& tower, const UnitBase& target, float damage, float speed, float maxRange, int peneMax,
                    bool bleedPene);

private:
    void Pierce(UnitBase& unit);

    int _peneMax = 1;
    int _peneCount = 0;
    bool _bleedPene = false;
};

}  // namespace crystalhold
